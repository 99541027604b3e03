/*
 * Shows a batch's progress in a small window whose visibility doubles as the "go on" signal. The
 * cancel button, Esc and the close box all just hide it, and the batch loop learns of this by
 * asking for visibility after handling events. The same window can be shown again for the next
 * batch.
 */
#include "simulation/progresswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName("ProgressWindow");
    setWindowTitle(QStringLiteral("Ventetid:"));
    // Showing the window must not block, because the batch runs in the code that shows it.
    setModal(false);
    setFixedSize(317, 161);

    frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(8, 8, 301, 97);

    gauge = new QProgressBar(this);
    gauge->setObjectName("gauge");
    gauge->setGeometry(36, 40, 245, 21);
    gauge->setRange(0, 100);
    gauge->setValue(0);
    gauge->setTextVisible(true);
    gauge->setFormat(QStringLiteral("%p%"));
    gauge->setAlignment(Qt::AlignCenter);
    gauge->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #808080; background: white; color: black; }"
        "QProgressBar::chunk { background-color: #00c000; }"));

    cancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setGeometry(112, 120, 77, 27);
    connect(cancelButton, &QPushButton::clicked, this, &ProgressWindow::CancelClicked);
}

void ProgressWindow::CancelClicked() { hide(); }

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // The window handles closing itself: the close is refused and becomes a plain hide, like the
    // other ways to cancel.
    event->ignore();
    hide();
}

// Replaces QDialog's version, so Esc sets no result and sends no rejected signal.
void ProgressWindow::reject() { hide(); }

// Leaves the gauge alone; the batch loop sets it to 0 first, so no old value is shown.
void ProgressWindow::ShowProgress()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

// Handlers run inside this call, so the window may be hidden when it returns.
void ProgressWindow::DispatchPendingEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

void ProgressWindow::SetGauge(int percent) { gauge->setValue(percent); }

bool ProgressWindow::ProgressVisible() const { return isVisible(); }

// Changes nothing after a cancel, when the window is hidden already.
void ProgressWindow::HideProgress() { hide(); }
