#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class SettingCheckWidget;
namespace Ui {
class CheckGroupWidget;
}

// A titled group of radio items on a white panel; one item is selected at a
// time. Clicking an item reports its position.
class CheckGroupWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList mCheckItms READ checkItms WRITE setCheckItms)
    Q_PROPERTY(QString mTitle READ title WRITE setTitle)
public:
    explicit CheckGroupWidget(QWidget *parent = nullptr);
    ~CheckGroupWidget() override;

    QStringList checkItms() const { return m_checkItms; }
    QString title() const { return m_title; }
    // Selects item index, or item 0 when index is out of range; nothing
    // without items. Emits nothing.
    void setCheckedIndex(int index);
    // The selected item's position; -1 when none is selected.
    int checkedIndex() const;
    QVector<SettingCheckWidget *> items() const { return m_items; }

    // The fixed height of a group of n items: 50 per item, a 1-pixel
    // separator between items, and the title and panel margins.
    static int groupHeight(int itemCount);

public slots:
    // Replaces every item by one per text, in order.
    void setCheckItms(const QStringList &checkItems);
    void setTitle(const QString &title);

signals:
    // The user clicked the item at this position.
    void settingValueChanged(int index);

private:
    Ui::CheckGroupWidget *ui;
    QButtonGroup *m_group;
    QStringList m_checkItms;
    QString m_title;
    QVector<SettingCheckWidget *> m_items;
};
