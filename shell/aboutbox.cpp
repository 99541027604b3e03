/*
 * Lays out a fixed-size dialog at absolute pixel positions and centres it on the primary screen at
 * each show. The constructor makes the widgets as children of the dialog or of its panel, so Qt
 * deletes them along with it. The version text is set once from ProgramVersionText. The OK button
 * closes the box through accept(), and the same object can be shown again.
 */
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

namespace {

QFont SansSerif(int pixels, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("Om programmet"));
    setFixedSize(386, 213);
    setFont(SansSerif(11, false));

    // The panel's bevels: a lowered outer frame around a raised inner one.
    panel = new QFrame(this);
    panel->setObjectName("panel");
    // The margins are 8 pixels: 8 + 370 + 8 gives the dialog's width of 386. The inner frame lies
    // one pixel inside on each side, so it is 368 by 159.
    panel->setGeometry(8, 8, 370, 161);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setLineWidth(1);
    // Made before the labels, because later siblings are stacked above earlier ones and this frame
    // covers nearly the whole panel.
    auto* inner = new QFrame(panel);
    inner->setGeometry(1, 1, 368, 159);
    inner->setFrameShape(QFrame::Panel);
    inner->setFrameShadow(QFrame::Raised);
    inner->setLineWidth(1);

    programIcon = new QLabel(panel);
    programIcon->setObjectName("programIcon");
    programIcon->setGeometry(16, 16, 33, 33);
    programIcon->setScaledContents(true);
    programIcon->setPixmap(::ProgramIcon().pixmap(64, 64));

    programName = new QLabel(QStringLiteral("Zorvel 123"), panel);
    programName->setObjectName("programName");
    programName->setFont(SansSerif(24, true));
    programName->setGeometry(72, 14, 280, 32);

    version = new QLabel(QString::fromLatin1(ProgramVersionText), panel);
    version->setObjectName("version");
    version->setFont(SansSerif(11, true));
    version->setGeometry(72, 54, 280, 16);

    comments = new QLabel(QStringLiteral("Et program til undervisning i sandsynlighedsregning. Det trækker "
                                         "nummererede kugler, røde og hvide, fra en æske og viser, hvad "
                                         "der kom ud af mange gentagne eksperimenter."),
                          panel);
    comments->setObjectName("comments");
    comments->setWordWrap(true);
    comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    comments->setGeometry(16, 88, 338, 60);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(155, 178, 75, 27);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AboutBox::OkClicked);
}

void AboutBox::OkClicked() { accept(); }

void AboutBox::showEvent(QShowEvent* event)
{
    // The whole window, frame included, stands in the middle of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without a native window there is no handle; empty margins then centre the bare dialog.
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize outer = size().grownBy(frame);
        // Without a frame on a 1920 by 1080 screen, the centre (959, 539) minus (193, 106) puts
        // the corner at (766, 433).
        move(screen->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    QDialog::showEvent(event);
    okButton->setFocus();
}
