#include "ewaitingbox.h"

#include "sessionloop.h"

#include <QLabel>
#include <QTimer>

EWaitingBox::EWaitingBox(QWidget *parent)
    : WindowCover(parent)
{
    m_panel = new QWidget(this);
    m_panel->setGeometry(200, 170, 240, 140);
    m_panel->setStyleSheet(QStringLiteral("background-color: rgba(61, 60, 81,90%);\n"
                                          "border-color: rgba(0, 0, 255,60%) ;\n"
                                          "color: rgb(255, 255, 255);\n"
                                          "border-left: 30px;\n"
                                          "border-right: 3px;\n"
                                          "border-top: 3px;\n"
                                          "border-bottom: 3px;\n"
                                          "border-radius:10px 10px bold bold;"));
    m_label = new QLabel(m_panel);
    m_label->setGeometry(10, 10, 222, 71);
    m_label->setStyleSheet(QStringLiteral("background-color: rgba(31, 31, 31,0%);"));
    m_label->setAlignment(Qt::AlignCenter);

    coverParent(m_panel);
    m_label->setStyleSheet(QStringLiteral("background-color: transparent;"));
    m_label->setGeometry(79, 29, 81, 81);
    m_label->setPixmap(QPixmap(QStringLiteral(":/waitimg/wait1.png")));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &EWaitingBox::nextFrame);
}

EWaitingBox::~EWaitingBox()
{
    m_loop.exit(0);
    m_timer->stop();
}

void EWaitingBox::exec()
{
    if (m_cancelPending) {
        // The job ended before the wait began; its signal has been delivered
        // already and will not come again.
        m_cancelPending = false;
        return;
    }
    show();
    m_timer->start(200);
    // the job (a save, most often) is never cut: the session's end waits
    SessionLoop::execBesideTask(m_loop, "a task behind a waiting box");
    m_timer->stop();
    m_cancelPending = false;
    hide();
}

void EWaitingBox::cancelExec()
{
    m_timer->stop();
    if (m_loop.isRunning())
        m_loop.exit(0);
    else
        m_cancelPending = true;
}

void EWaitingBox::nextFrame()
{
    if (++m_frame > 4)
        m_frame = 1;
    m_label->setPixmap(QPixmap(QStringLiteral(":/waitimg/wait%1.png").arg(m_frame)));
}
