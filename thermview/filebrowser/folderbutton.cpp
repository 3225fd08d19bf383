/*
 * A push button that can pop up a menu of folder actions and report the one picked. A right click
 * runs showMenu, which builds the menu on first use and blocks in it; a click on an entry reaches
 * delMenuAction, which turns the entry's key into a code through kActions and emits on_trig with
 * the object name. That table also supplies the labels, which relabel renews when the language
 * changes. Painting shortens a copy of the text, so btnText still gives the full name.
 */
#include "folderbutton.h"

#include <menuwidget.h>

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidgetAction>

namespace {

struct FolderAction
{
    const char *key;
    const char *label;
    qint8 code;
};

const FolderAction kActions[] = {
    {"new", QT_TRANSLATE_NOOP("FolderButton", "新建"), 0},
    {"refresh", QT_TRANSLATE_NOOP("FolderButton", "刷新"), 1},
    {"del", QT_TRANSLATE_NOOP("FolderButton", "删除"), 2},
    {"rename", QT_TRANSLATE_NOOP("FolderButton", "重命名"), 3},
    {"explorerShow", QT_TRANSLATE_NOOP("FolderButton", "打开文件夹所在位置"), 4},
};

} // namespace

FolderButton::FolderButton(QWidget *parent)
    : QPushButton(parent)
{
    setLayoutDirection(Qt::RightToLeft);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FolderButton::showMenu);
}

MenuWidget *FolderButton::menuWidget()
{
    makeMenu();
    return m_menuWidget;
}

QMenu *FolderButton::popupMenu()
{
    makeMenu();
    return m_menu;
}

void FolderButton::makeMenu()
{
    // One menu per button: a second pass would add the entries and the connection again.
    if (m_menu)
        return;
    m_menu = new QMenu(this);
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral("background: transparent;"));
    m_menuWidget = new MenuWidget(m_menu, 244);
    for (const FolderAction &action : kActions) {
        m_keys << QLatin1String(action.key);
        // tr finds these labels because they were marked under the context FolderButton, this
        // class's own name.
        m_menuWidget->addActionName(QLatin1String(action.key), tr(action.label));
    }
    auto *widgetAction = new QWidgetAction(m_menu);
    widgetAction->setDefaultWidget(m_menuWidget);
    m_menu->addAction(widgetAction);
    connect(m_menuWidget, &MenuWidget::actionClicked, this, &FolderButton::delMenuAction);
}

void FolderButton::setBtnText(const QString &text)
{
    setText(QStringLiteral("  ") + text);
}

QString FolderButton::btnText() const
{
    return text().mid(2);
}

int FolderButton::actionCode(const QString &key)
{
    for (const FolderAction &action : kActions) {
        if (key == QLatin1String(action.key))
            return action.code;
    }
    return -1;
}

void FolderButton::showMenu(const QPoint &)
{
    // The position handed in is relative to the button, while exec needs screen coordinates, hence
    // the cursor.
    popupMenu()->exec(QCursor::pos());
}

void FolderButton::delMenuAction(const QString &key)
{
    // The click lands on the embedded widget and triggers no QAction, so the menu is closed here,
    // before on_trig is emitted.
    if (m_menu)
        m_menu->hide();
    const int code = actionCode(key);
    if (code < 0)
        return;
    emit on_trig(objectName(), qint8(code));
}

void FolderButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Long names lose their middle, so both ends stay readable.
    const int room = width() - option.fontMetrics.horizontalAdvance(QStringLiteral("  "));
    // At width 100 with blanks 8 wide the text gets 92; a button narrower than the blanks gets 0,
    // not a negative width.
    option.text = option.fontMetrics.elidedText(option.text, Qt::ElideMiddle, qMax(0, room));
    painter.drawControl(QStyle::CE_PushButton, option);
}

void FolderButton::relabel()
{
    if (!m_menuWidget)
        return; // made later in the language then chosen
    for (const FolderAction &action : kActions)
        m_menuWidget->updateActionName(QLatin1String(action.key), tr(action.label));
}

void FolderButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QPushButton::changeEvent(event);
}
