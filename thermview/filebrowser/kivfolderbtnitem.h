#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class FolderButton;
class QButtonGroup;
class QPushButton;

// One device group of the file browser's device tree: a title row (title and
// arrow buttons) over one folder button per folder ("ALL Photo" and the QR
// folders). A group starts closed; the user closes an open group with its
// title or arrow, but a closed group only asks to be opened (unfoldOpen):
// the page connects the device and opens it. A title too long for its row
// keeps the device's name whole and loses the middle of the folder in its
// brackets ("name(folder)"); the whole title is the title's tool tip.
class KivFolderBtnItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TitleHeight = 42;
    static constexpr int RowHeight = 38;

    KivFolderBtnItem(int groupId, QWidget *parent = nullptr);

    // Builds the group; returns its height (42, plus the buttons when open).
    int setGroup(int width, const QString &title, const QStringList &folderNames);
    void setUnfolded(bool unfolded);
    // Renames the first buttons (extra names are dropped, buttons without a
    // name keep theirs), then toggles the group (it is closed whenever the
    // page calls this, so it opens).
    void setFolderNames(const QStringList &names);
    // Unchecks the group's chosen button: it becomes non-checkable again.
    void uncheckAll();
    void checkButton(int id);

    QButtonGroup *buttonGroup() const { return m_buttonGroup; }
    int buttonsHeight() const { return m_buttonsHeight; }
    int groupId() const { return m_groupId; }
    bool isUnfolded() const { return m_unfolded; }
    int checkedId() const { return m_checkedId; }
    QString title() const;
    QPushButton *titleButton() const { return m_titleButton; }
    QPushButton *arrowButton() const { return m_arrowButton; }
    QList<FolderButton *> folderButtons() const { return m_buttons; }

    // The folder buttons' look, shared by every group.
    static const QString &folderButtonStyle();

public slots:
    void delExposeBtnSlot();
    void delExposeBtnClicked();
    void KivGroupClickResponse(int id);

signals:
    void unfoldChang(int groupId, bool isUnfolded);
    void unfoldOpen(int groupId);
    void kivFolderBtnClicked(int groupId, int btnId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showButtons(bool shown);
    void placeChildren(int width);
    void fitTitle(int width);

    int m_groupId;
    int m_checkedId = -1;
    int m_savedId = -1;
    bool m_unfolded = false;
    int m_buttonsHeight = 4;
    QString m_title;
    QWidget *m_titleBar = nullptr;
    QPushButton *m_titleButton = nullptr;
    QPushButton *m_arrowButton = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    QList<FolderButton *> m_buttons;
};
