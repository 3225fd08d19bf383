#pragma once

#include <QWidget>

class QRadioButton;
namespace Ui {
class SettingCheckWidget;
}

// One radio item of a settings group: its text on the left, the radio
// button on the right and a 1-pixel separator under them.
class SettingCheckWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingCheckWidget(const QString &text, QWidget *parent = nullptr);
    ~SettingCheckWidget() override;

    QRadioButton *radioButton() const;
    QString text() const { return m_text; }
    void hidePartition();

private:
    Ui::SettingCheckWidget *ui;
    QString m_text;
};
