#pragma once

#include <QWidget>

class QButtonGroup;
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
