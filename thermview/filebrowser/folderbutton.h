#pragma once

#include <QPushButton>
#include <QStringList>

class MenuWidget;
class QMenu;

// The button of one folder: in the device groups of the file browser (no
// menu) and in its PC folder panel, where a right click pops up the folder
// operations (new, refresh, delete, rename, show in the file manager),
// reported with the button's object name and the action's code.
class FolderButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FolderButton(QWidget *parent = nullptr);

    // The text is two blanks followed by the folder name; btnText gives the
    // name back.
    void setBtnText(const QString &text);
    QString btnText() const;

    // The key of a pop-up action to its code in on_trig; -1 for none.
    static int actionCode(const QString &key);
    // The pop-up, made when first asked for: a device group's buttons never
    // show it, and a group's worth of menus polished with the group would
    // hold up the GUI thread each time the device scan rebuilds the tree.
    MenuWidget *menuWidget();
    QMenu *popupMenu();

signals:
    void on_trig(QString objectName, qint8 code);

public slots:
    void delMenuAction(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void makeMenu();
    void showMenu(const QPoint &pos);
    void relabel();

    QMenu *m_menu = nullptr;
    MenuWidget *m_menuWidget = nullptr;
    QStringList m_keys;
};
