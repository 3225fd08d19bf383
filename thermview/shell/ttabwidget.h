#pragma once

#include <QWidget>

class QButtonGroup;
namespace Ui {
class tTabwidget;
}

// The main window's tab bar: four page buttons and the settings button.
// selectTabwidget is the one way code switches pages, so the checked button
// and the shown page always agree. The page names are never cut: where the
// bar is too narrow for them at their full size (a small screen, a long
// language), they and the gaps between them take the largest size at which
// all of them fit.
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
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitNames();

    Ui::tTabwidget *ui;
    QButtonGroup *m_group;
    int m_namePixelSize = 0;
};
