#include "presentation/analysiswindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "platform/qtcanvas.h"
#include "platform/windowkeys.h"
#include "presentation/glyphs.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"

namespace {

constexpr int Gap = 4;             // between the tool bar, the window and the screen's edge
constexpr int MinClientHeight = 200;
constexpr int CloseButtonWidth = 57;
constexpr int CloseButtonHeight = 41;
constexpr int CloseButtonRightMargin = 27;

QMargins FrameOf(const QWidget* w)
{
    const QWindow* handle = w ? w->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

QRect AnalysisWindowGeometry(const QRect& available, int keepFreeBottom, const QSize& preferred,
                             const QMargins& frame)
{
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int width = std::max(1, std::min(preferred.width(), roomWidth - 2 * Gap));
    int top = std::max(available.top(), keepFreeBottom + Gap) + frame.top();
    int height = std::min(preferred.height(), available.bottom() - Gap - frame.bottom() - top + 1);
    if (height < std::min(MinClientHeight, preferred.height())) {
        // A screen too low to keep the tool bar free: as much of the window
        // as the screen shows, from its top.
        top = available.top() + frame.top();
        height = std::min(preferred.height(), available.height() - frame.top() - frame.bottom());
    }
    const int left = std::max(available.left() + frame.left(), available.right() - Gap - frame.right() - width + 1);
    return QRect(left, top, width, std::max(1, height));
}

QImage AnalysisPicture(QSize size) { return QtCanvas::ScreenImage(size, 1); }

void SetAnalysisChartFont(Canvas& c, int style)
{
    c.Font.Name = "Courier New";
    c.Font.Size = 12;
    c.Font.Style = style;
    c.Font.Color = clBlack;
}

TPictureBox::TPictureBox(const QImage* picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
    setObjectName("PaintBox1");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, *m_picture);
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseReleased(event->button(), pos.x(), pos.y());
}

TAnalysisWindow::TAnalysisWindow(const char* objectName, const QString& caption, QSize preferredSize,
                                 int panelHeight, int helpContext)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_preferredSize(preferredSize), m_panelHeight(panelHeight), m_helpContext(helpContext)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // Every control takes the window's fixed-pitch font, so the columns of
    // its texts line up.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    BitBtn1 = new QPushButton(Panel1);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(GlyphIcon(Glyph::Close));
    BitBtn1->setIconSize(QSize(24, 24));
    BitBtn1->setToolTip(QStringLiteral("Luk"));
    BitBtn1->setAccessibleName(QStringLiteral("Luk"));
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TAnalysisWindow::BitBtn1Click);

    resize(preferredSize);
}

TAnalysisWindow::~TAnalysisWindow() = default;

QToolButton* TAnalysisWindow::AddGlyphButton(const char* name, const QString& hint, const QIcon& icon, QPoint at)
{
    auto* b = new QToolButton(Panel1);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setGeometry(at.x(), at.y(), 33, 33);
    // Reached by Tab; a click leaves the focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel* TAnalysisWindow::AddPanelLabel(const char* name, const QString& text, QPoint at)
{
    auto* l = new QLabel(text, Panel1);
    l->setObjectName(name);
    l->move(at);
    l->adjustSize();
    return l;
}

QLineEdit* TAnalysisWindow::AddPanelField(const char* name, int maxLength, const QRect& geometry)
{
    auto* e = new QLineEdit(Panel1);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setGeometry(geometry);
    e->installEventFilter(this);
    return e;
}

QPlainTextEdit* TAnalysisWindow::AddTextPane(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName("Memo1");
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFocusPolicy(Qt::ClickFocus);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

QScrollArea* TAnalysisWindow::AddPictureArea(QWidget* parent, const QImage* picture, bool resizable,
                                             TPictureBox*& box)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName("ScrollBox1");
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area->setFocusPolicy(resizable ? Qt::NoFocus : Qt::StrongFocus);
    area->setWidgetResizable(resizable);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);
    area->viewport()->setAutoFillBackground(true);
    area->viewport()->setPalette(white);
    box = new TPictureBox(picture, area);
    area->setWidget(box);
    return area;
}

void TAnalysisWindow::InstallKeys()
{
    m_keys = new Platform::WindowKeys(this, m_helpContext, [this] { PrintCommand(); });
}

void TAnalysisWindow::BitBtn1Click() { close(); }

void TAnalysisWindow::Open()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QRect TAnalysisWindow::PlaceOnScreen() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (Zorvel_main && Zorvel_main->screen())
        screen = Zorvel_main->screen();
    if (!screen)
        return geometry();
    const QRect available = screen->availableGeometry();
    // The window manager's frame is known once a window has been shown; the
    // main window's is the same kind.
    QMargins frame = FrameOf(this);
    if (frame.isNull())
        frame = FrameOf(Zorvel_main);
    if (m_hasPlace) {
        // Where the user left it, kept on the screen.
        QRect r = m_place;
        r.setWidth(std::min(r.width(), available.width() - frame.left() - frame.right()));
        r.setHeight(std::min(r.height(), available.height() - frame.top() - frame.bottom()));
        r.moveLeft(std::clamp(r.left(), available.left() + frame.left(),
                              available.right() - frame.right() - r.width() + 1));
        r.moveTop(std::clamp(r.top(), available.top() + frame.top(),
                             available.bottom() - frame.bottom() - r.height() + 1));
        return r;
    }
    int keepFree = available.top();
    if (Form1 && Form1->isVisible())
        keepFree = Form1->Panel1->mapToGlobal(QPoint(0, Form1->Panel1->height() - 1)).y();
    else if (Zorvel_main && Zorvel_main->isVisible())
        keepFree = Zorvel_main->ClientArea->mapToGlobal(QPoint(0, 0)).y();
    return AnalysisWindowGeometry(available, keepFree, m_preferredSize, frame);
}

void TAnalysisWindow::showEvent(QShowEvent* event)
{
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous())
        setGeometry(PlaceOnScreen());
    QWidget::showEvent(event);
}

void TAnalysisWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        m_place = geometry();
        m_hasPlace = true;
    }
}

void TAnalysisWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), m_panelHeight);
    // At the right end of the panel whatever the width, never off its left.
    const int x = std::max(0, width() - CloseButtonWidth - CloseButtonRightMargin);
    BitBtn1->setGeometry(x, (m_panelHeight - CloseButtonHeight + 1) / 2, CloseButtonWidth, CloseButtonHeight);
}
