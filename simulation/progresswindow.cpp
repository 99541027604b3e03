#include "simulation/progresswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

TVentetid* Ventetid = nullptr;

TVentetid::TVentetid(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName("Ventetid");
    setWindowTitle(QStringLiteral("Ventetid:"));
    setModal(false);
    setFixedSize(317, 161);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 301, 97);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setGeometry(36, 40, 245, 21);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #808080; background: white; color: black; }"
        "QProgressBar::chunk { background-color: #00c000; }"));

    CancelBtn = new QPushButton(QStringLiteral("&Afbryd"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(112, 120, 77, 27);
    connect(CancelBtn, &QPushButton::clicked, this, &TVentetid::CancelBtnClick);
}

void TVentetid::CancelBtnClick() { hide(); }

void TVentetid::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void TVentetid::reject() { hide(); }

void TVentetid::ShowProgress()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void TVentetid::DispatchPendingEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

void TVentetid::SetGauge(int percent) { Gauge1->setValue(percent); }

bool TVentetid::ProgressVisible() const { return isVisible(); }

void TVentetid::HideProgress() { hide(); }
