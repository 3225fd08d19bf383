/*
 * Folds a side panel away and shows a narrow clickable strip beside it to bring it back. Resize
 * and show events of the window reach follow through the event filter, and follow calls setFolded
 * only when the width crosses the needed one. A click on the strip goes through the same
 * setFolded, so the user's choice holds until the next crossing.
 */
#include "sidepanelfold.h"

#include <QBoxLayout>
#include <QEvent>
#include <QToolButton>
#include <QWidget>

namespace {

// the strip's width: an arrow's room
constexpr int StripWidth = 16;

} // namespace

SidePanelFold::SidePanelFold(QWidget *panel, std::function<int()> needOpen, QWidget *window)
    : QObject(window)
    , m_panel(panel)
    , m_window(window)
    , m_needOpen(std::move(needOpen))
{
    auto *row = panel->parentWidget() ? qobject_cast<QBoxLayout *>(panel->parentWidget()->layout()) : nullptr;
    m_strip = new QToolButton(panel->parentWidget());
    m_strip->setObjectName(QStringLiteral("sidePanelFold"));
    m_strip->setAutoRaise(true);
    m_strip->setFixedWidth(StripWidth);
    m_strip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_strip->setFocusPolicy(Qt::TabFocus);
    m_strip->hide();
    if (row)
        row->insertWidget(row->indexOf(panel), m_strip);
    connect(m_strip, &QToolButton::clicked, this, [this] { setFolded(!m_folded); });
    setFolded(false);
    retranslate();
    window->installEventFilter(this);
    m_strip->installEventFilter(this);
}

void SidePanelFold::setFolded(bool folded)
{
    if (!m_panel)
        return;
    const bool changed = folded != m_folded;
    m_folded = folded;
    m_panel->setVisible(!folded);
    // the arrow points where the panel goes
    m_strip->setArrowType(folded ? Qt::LeftArrow : Qt::RightArrow);
    // The strip stays in a narrow window even with the panel open, so that the panel can be folded
    // again.
    m_strip->setVisible(m_narrow == 1 || m_folded);
    if (changed)
        emit foldedChanged(folded);
}

void SidePanelFold::follow()
{
    if (!m_panel || !m_window->isVisible())
        return;
    // If 900 is needed, a width of 899 is narrow and 900 is not.
    const int narrow = m_window->width() < m_needOpen() ? 1 : 0;
    if (narrow == m_narrow)
        return;
    // Stored before setFolded, which reads it to decide whether the strip shows.
    m_narrow = narrow;
    setFolded(narrow == 1);
}

void SidePanelFold::retranslate()
{
    // the panel's own heading names what the strip opens
    m_strip->setToolTip(tr("测温参数"));
}

bool SidePanelFold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        follow();
    else if (watched == m_strip && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
