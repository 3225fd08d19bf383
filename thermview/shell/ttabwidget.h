#pragma once

#include <QWidget>

class QButtonGroup;
namespace Ui {
class tTabwidget;
}

// The main window's tab bar: four page buttons and the settings button.
// selectTabwidget is the one way code switches pages, so the checked button
// and the shown page always agree.
class tTabwidget : public QWidget
{
    Q_OBJECT
public:
    explicit tTabwidget(QWidget *parent = nullptr);
    ~tTabwidget() override;

    QButtonGroup *buttonGroup() const { return m_group; }

public slots:
    void selectTabwidget(int vuvarida);
    void buttonClickResponse(int vuvarida);
    void on_Setting_clicked();

signals:
    void selectTabIndex(int index);
    void settingBtnClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::tTabwidget *ui;
    QButtonGroup *m_group;
};
