/*
 * Builds two popup menus from key and text tables and passes the clicked key on to the page's
 * parts. init must run before a menu is shown, since it makes the popups and connects their
 * panels. The folder menu keeps its entries, while the list menu is refilled at each showing from
 * the page's present state. The untranslated key, not the label, decides what a click does, so a
 * change of language leaves the actions alone.
 */
#include "browsermenus.h"
#include "ui_imagesys.h"

#include "filebrowselistwidget.h"
#include "fileoperations.h"
#include "fileopscontroller.h"
#include "foldertiles.h"
#include "imagesys.h"
#include "pcfolderbuttons.h"

#include <cu.h>
#include <menuwidget.h>

#include <QCursor>
#include <QMenu>
#include <QWidgetAction>

namespace {

struct MenuEntry
{
    const char *key;
    const char *text;
};

// Both menus' entries, in the order the list menu offers them.
const MenuEntry kListMenu[] = {
    {"all", QT_TRANSLATE_NOOP("ImageSys", "全部选择")},
    {"copy", QT_TRANSLATE_NOOP("ImageSys", "复制")},
    {"paste", QT_TRANSLATE_NOOP("ImageSys", "粘贴")},
    {"cut", QT_TRANSLATE_NOOP("ImageSys", "剪切")},
    {"del", QT_TRANSLATE_NOOP("ImageSys", "删除")},
    {"rename", QT_TRANSLATE_NOOP("ImageSys", "重命名")},
    {"allcancel", QT_TRANSLATE_NOOP("ImageSys", "全部取消")},
    {"explorerShow", QT_TRANSLATE_NOOP("ImageSys", "打开文件夹所在位置")},
    {"explorerShowFile", QT_TRANSLATE_NOOP("ImageSys", "在文件夹中显示")},
};
const MenuEntry kFolderMenu[] = {
    {"newFolder", QT_TRANSLATE_NOOP("ImageSys", "新建")},
    {"refresh", QT_TRANSLATE_NOOP("ImageSys", "刷新")},
};

// Translates at the time of the call, so a refilled list menu follows the language now chosen. A
// key that is not in kListMenu gives an empty string.
QString menuText(const char *key)
{
    for (const MenuEntry &entry : kListMenu) {
        if (qstrcmp(entry.key, key) == 0)
            return QCoreApplication::translate("ImageSys", entry.text);
    }
    return QString();
}

// The menu belongs to parent, and the action takes the panel over as its default widget; the
// pointer handed back through panel is therefore not the caller's to delete.
QMenu *makePopup(QWidget *parent, MenuWidget **panel)
{
    auto *menu = new QMenu(parent);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(QStringLiteral("background: transparent;"));
    *panel = new MenuWidget(menu, 170);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(*panel);
    menu->addAction(action);
    return menu;
}

} // namespace

BrowserMenus::BrowserMenus(ImageSys *page, Ui::ImageSys *form)
    : QObject(page)
    , m_page(page)
    , ui(form)
{
}

void BrowserMenus::init()
{
    folderMenu = makePopup(ui->locDirArea, &folderMenuPanel);
    for (const MenuEntry &entry : kFolderMenu)
        folderMenuPanel->addActionName(QLatin1String(entry.key), tr(entry.text));
    connect(folderMenuPanel, &MenuWidget::actionClicked, this, &BrowserMenus::folderAction);

    listMenu = makePopup(ui->listWidget, &listMenuPanel);
    for (const MenuEntry &entry : kListMenu)
        listMenuPanel->addActionName(QLatin1String(entry.key), tr(entry.text));
    connect(listMenuPanel, &MenuWidget::actionClicked, this, &BrowserMenus::listAction);
}

void BrowserMenus::relabel()
{
    // Before init there are no panels to relabel, and init itself takes the texts in the current
    // language.
    if (!listMenuPanel || !folderMenuPanel)
        return;
    for (const MenuEntry &entry : kFolderMenu)
        folderMenuPanel->updateActionName(QLatin1String(entry.key), tr(entry.text));
    for (const MenuEntry &entry : kListMenu)
        listMenuPanel->updateActionName(QLatin1String(entry.key), tr(entry.text));
}

QStringList BrowserMenus::listMenuKeys() const
{
    // With nothing selected on the adb camera and an empty clipboard, the three arguments are
    // false, false, false; selecting one file turns only the first to true.
    return FileOps::offeredListMenuKeys(ui->listWidget->selectedCount() > 0, !m_page->showsAdbCamera(),
                                        m_page->fileOperations()->hasClipboard());
}

void BrowserMenus::showListMenu()
{
    // Without this the entries of the previous showing, or the full set from init, would stay
    // beside the new ones.
    listMenuPanel->clearActionNames();
    for (const QString &key : listMenuKeys())
        listMenuPanel->addActionName(key, menuText(key.toLatin1().constData()));
    listMenu->setStyleSheet(QStringLiteral("background: transparent;"));
    listMenu->exec(QCursor::pos());
}

void BrowserMenus::showFolderMenu()
{
    folderMenu->exec(QCursor::pos());
}

void BrowserMenus::folderAction(const QString &key)
{
    // The click lands in a widget inside the menu, so the menu is closed by hand, and before the
    // action starts.
    folderMenu->hide();
    if (key == QLatin1String("newFolder"))
        m_page->fileOperations()->mkLocalDir();
    else if (key == QLatin1String("refresh"))
        m_page->pcFolders().reload();
}

void BrowserMenus::listAction(const QString &key)
{
    // Closed first, as in folderAction. The two selection keys are handled by the tiles; any other
    // key, such as "del", goes to the file operations unchanged.
    listMenu->hide();
    if (key == QLatin1String("all"))
        m_page->tiles().selectAll();
    else if (key == QLatin1String("allcancel"))
        m_page->tiles().clearSelection();
    else
        m_page->fileOperations()->listMenuAction(key);
}
