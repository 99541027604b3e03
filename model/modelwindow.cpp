#include "model/modelwindow.h"

#include <QEvent>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
constexpr int PanelHeight = 41;
}

ModelWindow::ModelWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("ModelWindow");
    // The size the window is always shown in; a fixed size keeps the user
    // from resizing it while resize() to the same size still works.
    setFixedSize(400, 250);

    QFont formFont(QStringLiteral("Courier New"));
    formFont.setPixelSize(16);
    formFont.setBold(true);
    setFont(formFont);

    descriptionView = new QPlainTextEdit(this);
    descriptionView->setObjectName("descriptionView");
    // The fixed-pitch face installed here is a little wider than the one the
    // window was laid out for; at 15 pixels the longest line (42 characters)
    // fits the 400-pixel window without a scroll bar.
    QFont viewFont(QStringLiteral("Courier"));
    viewFont.setStyleHint(QFont::TypeWriter);
    viewFont.setPixelSize(15);
    descriptionView->setFont(viewFont);
    descriptionView->setReadOnly(true);
    descriptionView->setLineWrapMode(QPlainTextEdit::NoWrap);
    descriptionView->setFocusPolicy(Qt::ClickFocus);

    buttonPanel = new QWidget(this);
    buttonPanel->setObjectName("buttonPanel");
    buttonPanel->setFixedHeight(PanelHeight);

    okButton = new QPushButton(QStringLiteral("&OK"), buttonPanel);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    auto* panelLayout = new QHBoxLayout(buttonPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addStretch();
    panelLayout->addWidget(okButton);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(descriptionView);
    layout->addWidget(buttonPanel);

    connect(okButton, &QPushButton::clicked, this, &ModelWindow::OkClicked);
}

void ModelWindow::SetLines(const StringList& lines)
{
    QStringList text;
    text.reserve(static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    descriptionView->setPlainText(text.join(QLatin1Char('\n')));
}

StringList ModelWindow::Lines() const
{
    StringList lines;
    const QTextDocument* doc = descriptionView->document();
    // An empty text is one empty block; it holds no lines.
    if (doc->isEmpty())
        return lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

void ModelWindow::FormActivate() { okButton->setFocus(); }

void ModelWindow::OkClicked() { accept(); }

bool ModelWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}
