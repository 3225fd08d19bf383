#include "rtnocamerahint.h"

#include <QCoreApplication>
#include <QEvent>

RtNoCameraHint::RtNoCameraHint(QWidget *parent, QWidget *page)
    : QLabel(parent), m_page(page)
{
    setObjectName(QStringLiteral("noCameraHint"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel{color: rgb(225, 225, 225); font-size: 15px;"
                                 " background: rgba(40, 40, 40, 220); border-radius: 8px;}"));
    setMargin(16);
    parent->installEventFilter(this);
    retranslate();
}

void RtNoCameraHint::retranslate()
{
    // the live page's texts, translated under its name
    setText(QCoreApplication::translate("RtAnalysis", "未连接相机") + QStringLiteral("\n\n")
            + QCoreApplication::translate("RtAnalysis", "请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。"));
    place();
}

void RtNoCameraHint::place()
{
    const QRect area = parentWidget()->rect();
    const int w = qMax(0, qMin(area.width() - 40, MaxWidth));
    const int h = qMin(area.height(), heightForWidth(w));
    QRect r = QRect(QPoint(0, 0), QSize(w, h)).translated(area.center() - QPoint(w / 2, h / 2));
    const int middle = parentWidget()->mapFrom(m_page, m_page->rect().center()).y();
    const int bandTop = middle - SnackHalfBand;
    const int bandBottom = middle + SnackHalfBand;
    if (r.bottom() >= bandTop && r.top() <= bandBottom) {
        if (bandTop - h >= area.top())
            r.moveBottom(bandTop - 1);
        else if (bandBottom + 1 + h <= area.bottom() + 1)
            r.moveTop(bandBottom + 1);
    }
    setGeometry(r);
    raise();
}

bool RtNoCameraHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}
