/*
 * Builds a dialog of fixed size and runs the estimate for the typed limit. Enter in the field and
 * a click on OK both end in Estimate, which reads the lesson's current model and series, sends an
 * accepted result out by signals and then rewrites the labels. Characters typed in the field pass
 * through the event filter first, which can drop them. The accepted texts are stored in the
 * window, so the labels can be rebuilt from them at any time.
 */
#include "presentation/atmostwindow.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "lesson/lesson.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/windowkeys.h"
#include "presentation/atmost.h"
#include "presentation/glyphs.h"
#include "shell/helpcontexts.h"

AtMostWindow::AtMostWindow(const WindowParts& parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_parts(parts)
{
    setObjectName("AtMostWindow");
    setWindowTitle(QStringLiteral("   Mindst x / Højst x"));
    setFixedSize(658, 244);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    // A pixel size keeps the text in step with the fixed pixel positions below; a point size would
    // change with the screen's dots per inch.
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);

    // Created before the other children, so it lies beneath them; it spans nearly the whole window
    // and would otherwise take their mouse clicks.
    frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(8, 8, 642, 228);

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    promptLabel = label("promptLabel", QStringLiteral("Indtast x:"), 32, 32);
    pressOkLabel = label("pressOkLabel", QStringLiteral("og tryk OK"), 312, 32);
    atMostLabel = label("atMostLabel", QString::fromUtf8(AtMostResultLabel), 32, 104);
    atLeastLabel = label("atLeastLabel", QString::fromUtf8(AtMostResultLabel), 32, 128);
    // The result lines are longer than their first caption.
    atMostLabel->resize(600, atMostLabel->height());
    atLeastLabel->resize(600, atLeastLabel->height());

    limitField = new QLineEdit(this);
    limitField->setObjectName("limitField");
    limitField->setGeometry(160, 28, 121, 26);
    // Lets eventFilter see a key press before the field does, which is what makes dropping a
    // character possible.
    limitField->installEventFilter(this);

    okButton = new QToolButton(this);
    okButton->setObjectName("okButton");
    okButton->setText(QStringLiteral("OK"));
    okButton->setIcon(GlyphIcon(Glyph::Ok));
    okButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    okButton->setGeometry(440, 28, 81, 26);
    // Reached by Tab; a click leaves the focus in the field.
    okButton->setFocusPolicy(Qt::TabFocus);

    closeButton = new QToolButton(this);
    closeButton->setObjectName("closeButton");
    closeButton->setIcon(GlyphIcon(Glyph::Close));
    closeButton->setIconSize(QSize(24, 24));
    closeButton->setToolTip(QStringLiteral("Luk"));
    closeButton->setAccessibleName(QStringLiteral("Luk"));
    closeButton->setGeometry(584, 152, 33, 33);
    closeButton->setFocusPolicy(Qt::TabFocus);

    connect(okButton, &QToolButton::clicked, this, &AtMostWindow::OkClicked);
    connect(closeButton, &QToolButton::clicked, this, &AtMostWindow::CloseClicked);

    setTabOrder(limitField, okButton);
    setTabOrder(okButton, closeButton);
    // The window prints nothing of its own: its results go to the text page.
    new Platform::WindowKeys(this, HelpAtMostAtLeast);
}

void AtMostWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses the activation;
    // isActiveWindow picks out the gain. Each return to the window therefore selects the field's
    // text again, not only its opening.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void AtMostWindow::FormActivate()
{
    // The previous x is overwritten by the first key typed.
    limitField->setFocus();
    limitField->selectAll();
}

// Writes the labels from the stored texts, not from the estimate just made. After a refusal they
// still show the last accepted results, or the caption alone before the first one.
void AtMostWindow::ShowResults()
{
    atMostLabel->setText(QString::fromUtf8(AtMostResultLabel) + QString::fromStdString(m_atMostText));
    atLeastLabel->setText(QString::fromUtf8(AtMostResultLabel) + QString::fromStdString(m_atLeastText));
}

void AtMostWindow::Estimate()
{
    const Lesson& lesson = m_parts.lesson;
    const AtMostEstimate estimate =
        EstimateAtMostAtLeast(lesson.CurrentModel(), lesson.CurrentSeries(), limitField->text().toStdString());
    if (estimate.Accepted()) {
        m_atMostText = estimate.AtMostText;
        m_atLeastText = estimate.AtLeastText;
        QStringList lines;
        for (const std::string& line : estimate.AppendedLines)
            lines << QString::fromStdString(line);
        emit estimateMade(lines);
        // The estimate does not hand back x, so the field is read a second time. The same text
        // parses here as it did above, unless a slot of estimateMade has changed the field.
        int32_t x = 0;
        if (ReadLimitNumber(limitField->text().toStdString(), x))
            emit limitChosen(x);
    } else {
        Platform::MessageBox(this, QString::fromStdString(estimate.Refusal.Text),
                             QString::fromStdString(estimate.Refusal.Caption));
    }
    ShowResults();
}

void AtMostWindow::LimitFieldKeyPress(char& Key)
{
    // Enter is handled before the test against DigitKeys, which would otherwise decide whether it
    // gets this far.
    if (Key == '\r' && IsFilled(limitField->text().toStdString()))
        Estimate();
    // Only typed characters come through here. Text pasted with the mouse does not, so
    // ReadLimitNumber still has to check the whole field.
    if (!KeyInSet(DigitKeys, Key))
        Key = '\0';
}

void AtMostWindow::OkClicked() { Estimate(); }

void AtMostWindow::CloseClicked() { close(); }

bool AtMostWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != limitField || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
        return false;
    LimitFieldKeyPress(key);
    // True stops the event before the field sees it, so a character set to 0 is never inserted;
    // false lets the field handle the key as usual.
    return key == '\0';
}
