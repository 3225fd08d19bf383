#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class KivFolderBtnItem;
class QButtonGroup;
class QScrollArea;

// The scrollable column of device groups of the file browser. It knows
// nothing of devices: the page adds a group per camera after each scan (ids
// 0, 1, 2, ... in the page's order), renames folder buttons once a camera is
// connected, and lists what the tree reports as chosen.
class QLabel;
class KivFolderBtnTree : public QWidget
{
    Q_OBJECT
public:
    explicit KivFolderBtnTree(QWidget *parent = nullptr);

    void addGroup(const QString &title, const QStringList &folderNames);
    void clearGroups();
    bool isEmpty() const { return m_items.isEmpty(); }
    // Shown in the panel while it holds no group.
    void setEmptyText(const QString &text);
    QString emptyText() const;
    int groupCount() const { return m_items.size(); }
    void collapseGroup(int i);
    // Opens group i, checks its first button and reports it as chosen.
    void selectGroup(int i);
    void setGroupFolderNames(int i, const QStringList &names);
    void clearChecked();
    // Only the button btnId of group i checked, without reporting it.
    void showChecked(int i, int btnId);

    KivFolderBtnItem *item(int i) const { return m_items.value(i); }
    int totalHeight() const { return m_totalHeight; }
    QWidget *contents() const { return m_contents; }

public slots:
    void delUnfoldChang(int groupId, bool isUnfolded);
    void delClickSolt(int groupId, int btnId);

signals:
    void renderKivFolderBtnInfo(int groupId, int btnId);
    void connectDevId(int groupId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTotalHeight(int height);
    void updateEmptyHint();

    int m_count = 0;
    int m_totalHeight = 0;
    QList<KivFolderBtnItem *> m_items;
    QList<QButtonGroup *> m_groups;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QLabel *m_emptyHint = nullptr;
};
