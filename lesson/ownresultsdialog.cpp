/*
 * Reads the typed text anew at each change and lets OK through only while the whole text is
 * acceptable. ReadText is the centre: it shows the reading, switches the OK button and keeps the
 * outcomes in m_read, which OkClicked hands on to m_outcomes once the confirmation, if one is set,
 * agrees. Prepare supplies the model the text is judged by, so it comes before the dialog is
 * shown.
 */
#include "lesson/ownresultsdialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "lesson/typedresults.h"
#include "model/modeltext.h"

OwnResultsDialog::OwnResultsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("OwnResultsDialog");
    setWindowTitle(QStringLiteral("Egne resultater"));
    auto* layout = new QVBoxLayout(this);
    modelLabel = new QLabel(this);
    modelLabel->setObjectName("modelLabel");
    modelLabel->setWordWrap(true);
    layout->addWidget(modelLabel);
    guideLabel = new QLabel(QStringLiteral("&Klassens udfald, skrevet eller indsat: hele tal adskilt af mellemrum, "
                                           "linjeskift, semikolon eller komma."),
                            this);
    guideLabel->setObjectName("guideLabel");
    guideLabel->setWordWrap(true);
    layout->addWidget(guideLabel);
    outcomesField = new QPlainTextEdit(this);
    outcomesField->setObjectName("outcomesField");
    outcomesField->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab moves on to the buttons: the outcomes never hold a tab of their own.
    outcomesField->setTabChangesFocus(true);
    outcomesField->setMinimumSize(420, 220);
    // The & in the guide's text gives Alt+K, and the buddy is what sends that key to the field.
    guideLabel->setBuddy(outcomesField);
    layout->addWidget(outcomesField, 1);
    readingLabel = new QLabel(this);
    readingLabel->setObjectName("readingLabel");
    readingLabel->setWordWrap(true);
    readingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(readingLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Fortryd"), this);
    cancelButton->setObjectName("cancelButton");
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(outcomesField, &QPlainTextEdit::textChanged, this, &OwnResultsDialog::ReadText);
    connect(okButton, &QPushButton::clicked, this, &OwnResultsDialog::OkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void OwnResultsDialog::Prepare(const Model& model, const QString& text)
{
    // Set before the text, since filling the field runs ReadText, which reads against m_model.
    m_model = model;
    // Emptied so that a cancelled dialog does not give back what an earlier OK confirmed.
    m_outcomes.clear();
    modelLabel->setText(QString::fromStdString(ModelQuestion(model.Kind) + model.Code));
    outcomesField->setPlainText(text);
    ReadText();
    outcomesField->setFocus();
    outcomesField->moveCursor(QTextCursor::End);
}

void OwnResultsDialog::ReadText()
{
    const TypedReading reading = ReadTypedOutcomes(outcomesField->toPlainText().toStdString(), m_model);
    readingLabel->setText(QString::fromStdString(TypedReadingLine(reading)));
    FitReadingLabel();
    okButton->setEnabled(reading.Acceptable());
    // Empty whenever the text is refused. An accepted reading holds at least one outcome, so
    // OkClicked can take empty as nothing to confirm.
    m_read = reading.Acceptable() ? reading.Outcomes : std::vector<int>();
}

// A wrapped label does not make its window taller by itself: its height for
// the width it has is asked for outright, so a second line (a heading passed
// over, a long problem) never covers the field.
void OwnResultsDialog::FitReadingLabel()
{
    const int width = readingLabel->width() > 0 ? readingLabel->width() : outcomesField->minimumWidth();
    readingLabel->setMinimumHeight(readingLabel->heightForWidth(width));
}

void OwnResultsDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A new width can break the text into more or fewer lines, so the height is asked for again.
    FitReadingLabel();
}

void OwnResultsDialog::OkClicked()
{
    if (m_read.empty())
        return;
    if (m_confirm && !m_confirm(m_read))
        return;
    // Stored before accept(), whose signal may lead a listener straight to Outcomes(). A refused
    // confirmation has returned above and left m_outcomes as it was.
    m_outcomes = m_read;
    accept();
}
