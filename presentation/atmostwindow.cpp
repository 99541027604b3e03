#include "presentation/atmostwindow.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/keys.h"
#include "platform/windowkeys.h"
#include "presentation/glyphs.h"
#include "presentation/resultswindow.h"
#include "presentation/atmost.h"
#include "shell/Zorvel_erkl.h"
#include "shell/helpcontexts.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form6");
    setWindowTitle(QStringLiteral("   Mindst x / Højst x"));
    setFixedSize(658, 244);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 642, 228);

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Indtast x:"), 32, 32);
    Label2 = label("Label2", QStringLiteral("og tryk OK"), 312, 32);
    Label3 = label("Label3", QString::fromUtf8(AtMostResultLabel), 32, 104);
    Label4 = label("Label4", QString::fromUtf8(AtMostResultLabel), 32, 128);
    // The result lines are longer than their first caption.
    Label3->resize(600, Label3->height());
    Label4->resize(600, Label4->height());

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(160, 28, 121, 26);
    Edit1->installEventFilter(this);

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText(QStringLiteral("OK"));
    SpeedButton2->setIcon(GlyphIcon(Glyph::Ok));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2->setGeometry(440, 28, 81, 26);
    // Reached by Tab; a click leaves the focus in the field.
    SpeedButton2->setFocusPolicy(Qt::TabFocus);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setIcon(GlyphIcon(Glyph::Close));
    SpeedButton1->setIconSize(QSize(24, 24));
    SpeedButton1->setToolTip(QStringLiteral("Luk"));
    SpeedButton1->setAccessibleName(QStringLiteral("Luk"));
    SpeedButton1->setGeometry(584, 152, 33, 33);
    SpeedButton1->setFocusPolicy(Qt::TabFocus);

    connect(SpeedButton2, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);

    setTabOrder(Edit1, SpeedButton2);
    setTabOrder(SpeedButton2, SpeedButton1);
    // The window prints nothing of its own: its results go to the text page.
    new Platform::WindowKeys(this, HelpAtMostAtLeast);
}

void TForm6::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm6::FormActivate()
{
    // The previous x is overwritten by the first key typed.
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm6::ShowResults()
{
    Label3->setText(QString::fromUtf8(AtMostResultLabel) + QString::fromStdString(AtMostText));
    Label4->setText(QString::fromUtf8(AtMostResultLabel) + QString::fromStdString(AtLeastText));
}

void TForm6::Edit1KeyPress(char& Key)
{
    LimitInputText = Edit1->text().toStdString();
    if (Key == '\r' && IsFilled(LimitInputText)) {
        Form1->ComputeAtMostAtLeast();
        ShowResults();
    }
    if (!KeyInSet(DigitKeys, Key))
        Key = '\0';
}

void TForm6::SpeedButton2Click()
{
    LimitInputText = Edit1->text().toStdString();
    Form1->ComputeAtMostAtLeast();
    ShowResults();
}

void TForm6::SpeedButton1Click() { close(); }

bool TForm6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Edit1 || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
        return false;
    Edit1KeyPress(key);
    return key == '\0';
}
