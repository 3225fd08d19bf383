#pragma once

#include <QPixmap>
#include <QToolButton>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QMenu;
class QVBoxLayout;
class SelectButton;

// The sort pop-up of the multi-image page: sort by date (id 0) or by name
// (id 1). The date entry starts checked, matching the page's default order;
// a click checks the clicked entry even when the page then refuses to sort.
class MimgSortMenu : public QWidget
{
    Q_OBJECT
public:
    enum Id { DateSort = 0, NameSort = 1 };

    explicit MimgSortMenu(QWidget *parent = nullptr);

    SelectButton *dateSortButton() const { return m_dateSortBtn; }
    SelectButton *nameSortButton() const { return m_nameSortBtn; }

signals:
    void mimgSortTypeSignal(int id);

public slots:
    void delMimgSortMenuClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QWidget *m_imageMenu;
    SelectButton *m_dateSortBtn;
    SelectButton *m_nameSortBtn;
    QButtonGroup *m_group;
};

// The tool-bar button that opens the sort pop-up at once below itself, with
// a drop-down mark painted over its right quarter.
class MimgSortButton : public QToolButton
{
    Q_OBJECT
public:
    explicit MimgSortButton(QWidget *parent = nullptr);

    MimgSortMenu *sortMenu() const { return m_sortMenu; }
    QMenu *popupMenu() const { return m_menu; }

signals:
    // 0 the date entry, 1 the name entry.
    void sortTypeChang(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap m_arrow;
    MimgSortMenu *m_sortMenu;
    QMenu *m_menu;
};
