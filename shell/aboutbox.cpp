#include "shell/aboutbox.h"

#include "shell/version.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "platform/jpeg.h"

TAboutBox* AboutBox = nullptr;

namespace {

QFont SansSerif(int pixels, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("Om programmet"));
    setFixedSize(386, 213);
    setFont(SansSerif(11, false));

    // The panel's bevels: a lowered outer frame around a raised inner one.
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 370, 161);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setLineWidth(1);
    auto* inner = new QFrame(Panel1);
    inner->setGeometry(1, 1, 368, 159);
    inner->setFrameShape(QFrame::Panel);
    inner->setFrameShadow(QFrame::Raised);
    inner->setLineWidth(1);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(16, 16, 33, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(::ProgramIcon().pixmap(64, 64));

    LOD = new QLabel(QStringLiteral("Zorvel 123"), Panel1);
    LOD->setObjectName("LOD");
    LOD->setFont(SansSerif(24, true));
    LOD->setGeometry(72, 14, 280, 32);

    Version = new QLabel(QString::fromLatin1(ProgramVersionText), Panel1);
    Version->setObjectName("Version");
    Version->setFont(SansSerif(11, true));
    Version->setGeometry(72, 54, 280, 16);

    Comments = new QLabel(QStringLiteral("Et program til undervisning i sandsynlighedsregning. Det trækker "
                                         "nummererede kugler, røde og hvide, fra en æske og viser, hvad "
                                         "der kom ud af mange gentagne eksperimenter."),
                          Panel1);
    Comments->setObjectName("Comments");
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(16, 88, 338, 60);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(155, 178, 75, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::showEvent(QShowEvent* event)
{
    // The whole window, frame included, stands in the middle of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize outer = size().grownBy(frame);
        move(screen->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    QDialog::showEvent(event);
    OKButton->setFocus();
}
