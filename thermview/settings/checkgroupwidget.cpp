#include "checkgroupwidget.h"
#include "ui_checkgroupwidget.h"

#include "settingcheckwidget.h"

#include <QButtonGroup>
#include <QRadioButton>

CheckGroupWidget::CheckGroupWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CheckGroupWidget)
    , m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &CheckGroupWidget::settingValueChanged);
}

CheckGroupWidget::~CheckGroupWidget()
{
    delete ui;
}

int CheckGroupWidget::groupHeight(int itemCount)
{
    return 50 * itemCount + qMax(itemCount - 1, 0) + 54;
}

void CheckGroupWidget::setCheckItms(const QStringList &checkItems)
{
    for (SettingCheckWidget *item : qAsConst(m_items)) {
        m_group->removeButton(item->radioButton());
        ui->itemLayout->removeWidget(item);
        item->close();
        item->deleteLater();
    }
    m_items.clear();
    m_checkItms = checkItems;

    const int count = checkItems.size();
    for (int i = 0; i < count; ++i) {
        auto *item = new SettingCheckWidget(checkItems.at(i), ui->widget);
        if (i == count - 1) {
            item->setFixedHeight(50);
            item->hidePartition();
        } else {
            item->setFixedHeight(51);
        }
        ui->itemLayout->insertWidget(i, item);
        m_group->addButton(item->radioButton(), i);
        m_items.append(item);
    }
    setFixedHeight(groupHeight(count));
}

void CheckGroupWidget::setTitle(const QString &title)
{
    m_title = title;
    ui->titleLabel->setText(title);
}

void CheckGroupWidget::setCheckedIndex(int index)
{
    if (m_items.isEmpty())
        return;
    if (index < 0 || index >= m_items.size())
        index = 0;
    m_items.at(index)->radioButton()->setChecked(true);
}

int CheckGroupWidget::checkedIndex() const
{
    return m_group->checkedId();
}
