#include "waitingbox.h"
#include "ui_messagebox.h"

#include "dialogprovider.h"
#include "kitclock.h"
#include "sessionloop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

WaitingBox::WaitingBox(QWidget *parent)
    : WindowCover(parent)
    , ui(new Ui::MessageBox)
{
    ui->setupUi(this);
    coverParent(ui->widget);
    ui->label->setStyleSheet(QStringLiteral("background-color: transparent;"));
    ui->label->setGeometry(79, 29, 81, 81);
    ui->label->setPixmap(QPixmap(QStringLiteral(":/waitimg/wait1.png")));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &WaitingBox::nextFrame);
    m_timer->start(200);
}

WaitingBox::~WaitingBox()
{
    m_timer->stop();
    delete ui;
}

bool WaitingBox::sleep(unsigned int ms)
{
    if (ms == 0)
        return !DialogProvider::sessionEnding();
    const int length = KitClock::scaled(int(qMin<unsigned int>(ms, unsigned(INT_MAX))));
    if (length == 0 || DialogProvider::sessionEnding()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return !DialogProvider::sessionEnding();
    }
    // A local loop woken by a timer at the deadline handles events as they
    // come without spinning; the deadline check guards against a loop that
    // returns early (QCoreApplication::exit ends every loop).
    const QDeadlineTimer deadline(length, Qt::PreciseTimer);
    while (!deadline.hasExpired() && !DialogProvider::sessionEnding())
        SessionLoop::pause(int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 100))));
    return !DialogProvider::sessionEnding();
}

bool WaitingBox::waitForAnswer(const std::function<bool()> &answered, int limitMs)
{
    const QDeadlineTimer deadline = KitClock::answerDeadline(limitMs);
    for (;;) {
        if (answered())
            return true;
        if (deadline.hasExpired())
            return answered();
        // A short turn of a local loop: the answer usually comes as a
        // queued call or a socket's notification inside it.
        SessionLoop::pause(int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 10))));
    }
}

void WaitingBox::nextFrame()
{
    if (++m_frame > 4)
        m_frame = 1;
    ui->label->setPixmap(QPixmap(QStringLiteral(":/waitimg/wait%1.png").arg(m_frame)));
}

void WaitingBox::mousePressEvent(QMouseEvent *)
{
}

void WaitingBox::mouseReleaseEvent(QMouseEvent *)
{
}

void WaitingBox::mouseMoveEvent(QMouseEvent *)
{
}

void WaitingBox::keyPressEvent(QKeyEvent *)
{
}
