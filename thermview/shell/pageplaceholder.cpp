#include "pageplaceholder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

PagePlaceholder::PagePlaceholder(int pageIndex, QWidget *parent)
    : QWidget(parent)
    , m_pageIndex(pageIndex)
    , m_title(new QLabel(this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("PagePlaceholder{background:#F6F7FC;}"
                                 "QLabel{color:#A9A9A9;font-size:24px;font-family:\"PingFang SC\";}"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title, 0, Qt::AlignCenter);
    retranslate();
}

void PagePlaceholder::retranslate()
{
    // The same titles as the tab bar's buttons, in its translation context.
    static const char *const titles[] = {
        QT_TRANSLATE_NOOP("tTabwidget", "浏览档案"),
        QT_TRANSLATE_NOOP("tTabwidget", "实时分析/投屏"),
        QT_TRANSLATE_NOOP("tTabwidget", "照片/影片分析"),
        QT_TRANSLATE_NOOP("tTabwidget", "多图统计"),
    };
    if (m_pageIndex >= 0 && m_pageIndex < 4)
        m_title->setText(QCoreApplication::translate("tTabwidget", titles[m_pageIndex]));
}

void PagePlaceholder::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
