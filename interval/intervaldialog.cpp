/*
 * Builds a fixed-size Qt dialog and passes its events on to functions that work on one shared
 * entry, m_entry. Each text change in the two number fields goes through that entry at once, and
 * OK, printing and copying read the entry and not the field texts. Typed keys meet an event filter
 * before the fields see them, while pasted text arrives only through the change handlers. Those
 * functions answer with small result structs, which the slots turn into message boxes, field texts
 * and focus moves.
 */
#include "interval/intervaldialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "lesson/lesson.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/windowkeys.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"

IntervalDialog::IntervalDialog(const WindowParts& parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_parts(parts)
{
    setObjectName("IntervalDialog");
    setWindowTitle(QStringLiteral("   Usikkerhedsinterval"));
    setFixedSize(335, 207);
    setModal(true);

    // Set before any child exists: makeLabel sizes each label with adjustSize, which measures in
    // the inherited font. The size is in pixels because every position below is a fixed pixel
    // coordinate too.
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    formFont.setBold(true);
    setFont(formFont);

    auto makeLabel = [this](const char* name, const QString& text, int x, int y) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->move(x, y);
        label->adjustSize();
        return label;
    };
    auto makeEdit = [this](const char* name, const QRect& geometry) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setGeometry(geometry);
        return edit;
    };
    // The button carries only an icon, so the hint doubles as its accessible name. The x values
    // 16, 56 and 96 with a width of 33 leave 7 pixels between neighbours.
    auto makeSpeedButton = [this](const char* name, const QString& hint, Glyph glyph, int x) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setIcon(GlyphIcon(glyph));
        button->setIconSize(QSize(24, 24));
        button->setGeometry(x, 156, 33, 33);
        // Reached by Tab; a click leaves the focus in the field.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(hint);
        return button;
    };

    trialsLabel = makeLabel("trialsLabel", QStringLiteral("Antal eksperimenter: "), 16, 24);
    trialsField = makeEdit("trialsField", QRect(168, 20, 65, 21));
    hitsLabel = makeLabel("hitsLabel", QStringLiteral("Antal forekomster: "), 16, 56);
    hitsField = makeEdit("hitsField", QRect(168, 52, 65, 21));
    trialsField->installEventFilter(this);
    hitsField->installEventFilter(this);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(248, 34, 75, 25);

    intervalLabel = makeLabel("intervalLabel", QStringLiteral("95 % -interval for ukendt p: "), 16, 104);
    intervalField = makeEdit("intervalField", QRect(184, 100, 139, 21));
    intervalField->setReadOnly(true);
    intervalField->setFocusPolicy(Qt::ClickFocus); // not a tab stop

    printButton = makeSpeedButton("printButton", QStringLiteral("Print"), Glyph::Print, 16);
    headingButton =
        makeSpeedButton("headingButton", QStringLiteral("Navn eller overskrift til udskrifter"), Glyph::Heading, 56);
    copyButton = makeSpeedButton("copyButton", QStringLiteral("Kopier til Klippebordet"), Glyph::Copy, 96);

    closeButton = new QPushButton(GlyphIcon(Glyph::Close), QStringLiteral("&Slut"), this);
    closeButton->setObjectName("closeButton");
    closeButton->setGeometry(240, 160, 83, 29);

    setTabOrder(trialsField, hitsField);
    setTabOrder(hitsField, okButton);
    setTabOrder(okButton, printButton);
    setTabOrder(printButton, headingButton);
    setTabOrder(headingButton, copyButton);
    setTabOrder(copyButton, closeButton);
    trialsField->setFocus();

    // textChanged also fires when code changes the text, unlike textEdited. ShowStoredNumber
    // therefore has to block it, and the clear() in OkClicked does reach TrialsChanged.
    connect(trialsField, &QLineEdit::textChanged, this, &IntervalDialog::TrialsChanged);
    connect(hitsField, &QLineEdit::textChanged, this, &IntervalDialog::HitsChanged);
    connect(okButton, &QPushButton::clicked, this, &IntervalDialog::OkClicked);
    connect(printButton, &QToolButton::clicked, this, &IntervalDialog::PrintClicked);
    connect(headingButton, &QToolButton::clicked, this, &IntervalDialog::HeadingClicked);
    connect(copyButton, &QToolButton::clicked, this, &IntervalDialog::CopyClicked);
    connect(closeButton, &QPushButton::clicked, this, &IntervalDialog::CloseClicked);
    new Platform::WindowKeys(this, HelpInterval, [this] { PrintInterval(); });
}

// An empty Text means there is nothing to say, so callers pass every result here without testing
// it first.
void IntervalDialog::ShowMessage(const IntervalMessage& message)
{
    if (!message.Text.empty())
        Platform::MessageBox(this, QString::fromUtf8(message.Text.c_str()), QString::fromUtf8(message.Caption.c_str()));
}

void IntervalDialog::TrialsChanged()
{
    const IntervalMessage message = TrialsTextChanged(m_entry, trialsField->text().toStdString());
    ShowMessage(message);
    // Runs after the message, so the number comes from m_entry as it stands once the message call
    // has returned.
    if (message.ShowStoredNumber)
        ShowStoredNumber(trialsField, m_entry.Trials);
}

void IntervalDialog::HitsChanged()
{
    const IntervalMessage message = HitsTextChanged(m_entry, hitsField->text().toStdString());
    ShowMessage(message);
    if (message.ShowStoredNumber)
        ShowStoredNumber(hitsField, m_entry.Hits);
}

void IntervalDialog::ShowStoredNumber(QLineEdit* field, int stored)
{
    // The number is the stored one already: reading it again would only
    // repeat a message about it.
    const QSignalBlocker quiet(field);
    field->setText(QString::number(stored));
}

// The entry already holds what the change handlers read, so the fields are not read again here.
// Without a computed result the interval field keeps its earlier text.
void IntervalDialog::OkClicked()
{
    const IntervalOkResult result = IntervalOk(m_entry);
    ShowMessage(result.Message);
    // Runs TrialsChanged before this call returns if the field held text, so m_entry can change
    // here; the focus is moved only afterwards.
    if (result.ClearTrials)
        trialsField->clear();
    if (result.Focus == IntervalField::Trials)
        trialsField->setFocus();
    else if (result.Focus == IntervalField::Hits)
        hitsField->setFocus();
    if (result.Computed)
        intervalField->setText(QString::fromStdString(IntervalOutputText(m_entry)));
}

void IntervalDialog::PrintInterval()
{
    // The shared printer keeps the print dialog's choices.
    QPrinter& printer = m_parts.printer;
    // The leading :: below is needed: inside the class the plain name finds the member without
    // parameters, which hides the free function.
    QtPrintTarget target(printer);
    ::PrintInterval(target, m_entry, m_parts.lesson.Heading(), AskPagesOf(this, printer));
}

void IntervalDialog::PrintClicked() { PrintInterval(); }

void IntervalDialog::HeadingClicked() { Platform::ExecModal(&m_parts.headingDialog); }

void IntervalDialog::CopyClicked()
{
    // The heading is fetched at each copy, as at each print, so a change made in the heading
    // dialog counts from the next one on.
    QtClipboardTarget clipboard(&m_parts.clipboardCarrier, nullptr);
    clipboard.PutText(IntervalCopyLines(m_entry, m_parts.lesson.Heading()));
}

void IntervalDialog::CloseClicked() { close(); }

// Clearing key to 0 is the only answer eventFilter looks at. Another character written here would
// not reach the field, which still gets the original event.
void IntervalDialog::TrialsKeyPress(char& key)
{
    if (!KeyInSet(DigitKeys, key))
        key = '\0';
}

void IntervalDialog::HitsKeyPress(char& key) { TrialsKeyPress(key); }

void IntervalDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window, and must not move a dialog the user has placed. Each show made by the program
    // centres it again.
    if (e->spontaneous())
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // With an available area of 1920 x 1040 at the origin the centre is (959, 519); less 167
        // and 103, the dialog goes to (792, 416).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

bool IntervalDialog::eventFilter(QObject* watched, QEvent* e)
{
    // The type test is also what permits the cast to QKeyEvent below.
    if ((watched != trialsField && watched != hitsField) || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    // Navigation keys and shortcuts such as paste type nothing and pass on;
    // Enter is a character like any other and is dropped. F1 is the
    // window's own key.
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(e), key))
        return false;
    if (watched == trialsField)
        TrialsKeyPress(key);
    else
        HitsKeyPress(key);
    // True ends the event here, so the field never sees a dropped key; as Enter is among them, it
    // cannot press a default button from these fields either.
    return key == '\0';
}
