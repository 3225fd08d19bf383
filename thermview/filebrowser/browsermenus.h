#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

class ImageSys;
class MenuWidget;
class QMenu;
namespace Ui {
class ImageSys;
}

// The file-browser page's two context menus: the folder area's (a new
// folder, the refresh) and the file list's, whose entries follow what is
// selected, where, and whether the clipboard holds anything. Lives on the
// GUI thread as a child of the page.
class BrowserMenus : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(ImageSys)
public:
    BrowserMenus(ImageSys *page, Ui::ImageSys *ui);

    // Makes both menus; the form must be set up.
    void init();
    // The entries' texts in the language now chosen.
    void relabel();
    MenuWidget *listPanel() const { return listMenuPanel; }
    MenuWidget *folderPanel() const { return folderMenuPanel; }
    // The keys the file list's menu offers now, in order.
    QStringList listMenuKeys() const;

    void showListMenu();
    void showFolderMenu();
    void listAction(const QString &key);
    void folderAction(const QString &key);

private:
    ImageSys *m_page;
    Ui::ImageSys *ui;
    QMenu *listMenu = nullptr;
    MenuWidget *listMenuPanel = nullptr;
    QMenu *folderMenu = nullptr;
    MenuWidget *folderMenuPanel = nullptr;
};
