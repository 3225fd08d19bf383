/*
 * Stacks the groups by hand inside a scroll area, each one starting where the one above ends. A
 * group's id is also its index in m_items, and the slots rely on that. Fold signals move the
 * groups below and change m_totalHeight; clicks clear the other groups' checks and are reported
 * upwards; requests to open a group are passed on as connectDevId.
 */
#include "kivfolderbtntree.h"

#include "kivfolderbtnitem.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

KivFolderBtnTree::KivFolderBtnTree(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("mAreaVLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("mScrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{border:none;background-color: rgb(255, 255, 255);}"));
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_contents->setStyleSheet(QStringLiteral("QWidget{border:none}"));
    m_scrollArea->setWidget(m_contents);
    layout->addWidget(m_scrollArea);
    // The hint is a child of the tree but not in its layout, so updateEmptyHint has to place it
    // and raise it above the scroll area.
    m_emptyHint = new QLabel(this);
    m_emptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    m_emptyHint->hide();
}

void KivFolderBtnTree::setEmptyText(const QString &text)
{
    m_emptyHint->setText(text);
    updateEmptyHint();
}

QString KivFolderBtnTree::emptyText() const
{
    // isVisibleTo asks whether the hint would show along with the tree, so the answer is right
    // even before the tree itself is on screen.
    return m_emptyHint->isVisibleTo(this) ? m_emptyHint->text() : QString();
}

void KivFolderBtnTree::updateEmptyHint()
{
    m_emptyHint->setGeometry(rect().adjusted(16, 16, -16, -16));
    m_emptyHint->setVisible(m_items.isEmpty() && !m_emptyHint->text().isEmpty());
    m_emptyHint->raise();
}

void KivFolderBtnTree::setTotalHeight(int height)
{
    m_totalHeight = height;
    // The scroll area resizes the contents to its own viewport; this minimum is what keeps them
    // taller and makes them scroll.
    m_contents->setMinimumHeight(height);
}

void KivFolderBtnTree::addGroup(const QString &title, const QStringList &folderNames)
{
    auto *item = new KivFolderBtnItem(m_count, m_contents);
    ++m_count;
    const int width = m_scrollArea->width();
    const int height = item->setGroup(width, title, folderNames);
    // The total so far is the bottom of the last group: after two closed groups of 42 the third
    // starts at y 84.
    item->setGeometry(0, m_totalHeight, width, height);
    // A child added to a parent already on screen stays hidden until it is shown.
    item->show();
    m_items.append(item);
    m_groups.append(item->buttonGroup());
    setTotalHeight(m_totalHeight + height);
    updateEmptyHint();
    connect(item, &KivFolderBtnItem::unfoldChang, this, &KivFolderBtnTree::delUnfoldChang);
    connect(item, &KivFolderBtnItem::unfoldOpen, this, &KivFolderBtnTree::connectDevId);
    connect(item, &KivFolderBtnItem::kivFolderBtnClicked, this, &KivFolderBtnTree::delClickSolt);
}

void KivFolderBtnTree::clearGroups()
{
    for (KivFolderBtnItem *item : qAsConst(m_items)) {
        // Closing first keeps the later groups' positions consistent for any
        // signal still on its way; the items go with the next event turn.
        item->blockSignals(true);
        item->setUnfolded(false);
        item->hide();
        item->deleteLater();
    }
    m_items.clear();
    m_groups.clear();
    // Reset together with the list, so that the next group's id is its index again.
    m_count = 0;
    setTotalHeight(0);
    updateEmptyHint();
}

void KivFolderBtnTree::collapseGroup(int i)
{
    // value() gives null for an index out of range, so a wrong one is ignored.
    if (KivFolderBtnItem *group = m_items.value(i))
        group->setUnfolded(false);
}

void KivFolderBtnTree::selectGroup(int i)
{
    if (m_items.isEmpty() || i < 0 || i >= m_items.size())
        return;
    // This comes before opening, so that setUnfolded finds no clicked button to remember and a
    // later close checks nothing by itself.
    for (KivFolderBtnItem *group : qAsConst(m_items))
        group->uncheckAll();
    KivFolderBtnItem *group = m_items.at(i);
    group->setUnfolded(true);
    group->checkButton(0);
    // Emitted here because checkButton sends no signal.
    emit renderKivFolderBtnInfo(i, 0);
}

void KivFolderBtnTree::setGroupFolderNames(int i, const QStringList &names)
{
    if (i >= 0 && i < m_items.size())
        m_items.at(i)->setFolderNames(names);
}

void KivFolderBtnTree::clearChecked()
{
    for (KivFolderBtnItem *group : qAsConst(m_items))
        group->uncheckAll();
}

void KivFolderBtnTree::showChecked(int i, int btnId)
{
    clearChecked();
    if (KivFolderBtnItem *group = m_items.value(i))
        group->checkButton(btnId);
}

void KivFolderBtnTree::delClickSolt(int groupId, int btnId)
{
    // Each button group is exclusive only within itself; this loop extends the rule to the whole
    // tree. The clicked group has already set its own check.
    for (KivFolderBtnItem *group : qAsConst(m_items)) {
        if (group->groupId() != groupId)
            group->uncheckAll();
    }
    emit renderKivFolderBtnInfo(groupId, btnId);
}

void KivFolderBtnTree::delUnfoldChang(int groupId, bool isUnfolded)
{
    if (groupId < 0 || groupId >= m_items.size())
        return;
    // The group has resized itself by now. If group 0 with three folders opens, delta is 118 and
    // group 1 moves from y 42 to 160; closing moves it back.
    int delta = m_items.at(groupId)->buttonsHeight();
    if (!isUnfolded)
        delta = -delta;
    for (int i = groupId + 1; i < m_items.size(); ++i)
        m_items.at(i)->move(0, m_items.at(i)->y() + delta);
    setTotalHeight(m_totalHeight + delta);
}

void KivFolderBtnTree::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateEmptyHint();
    // Positions are rebuilt from the groups' present heights. A new width changes no height, so
    // m_totalHeight stays valid.
    const int width = m_scrollArea->width();
    int y = 0;
    for (KivFolderBtnItem *group : qAsConst(m_items)) {
        group->setGeometry(0, y, width, group->height());
        y += group->height();
    }
}
