#include "pathgroupwidget.h"
#include "ui_pathgroupwidget.h"

#include "checkgroupwidget.h"
#include "pathwidget.h"

PathGroupWidget::PathGroupWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PathGroupWidget)
{
    ui->setupUi(this);
}

PathGroupWidget::~PathGroupWidget()
{
    delete ui;
}

void PathGroupWidget::setTitle(const QString &title)
{
    ui->titleLabel->setText(title);
}

QString PathGroupWidget::title() const
{
    return ui->titleLabel->text();
}

void PathGroupWidget::setPathItms(const QStringList &titles)
{
    for (PathWidget *row : qAsConst(m_rows)) {
        ui->itemLayout->removeWidget(row);
        row->close();
        row->deleteLater();
    }
    m_rows.clear();
    m_titles = titles;

    const int count = titles.size();
    for (int i = 0; i < count; ++i) {
        auto *row = new PathWidget(titles.at(i), ui->widget);
        row->setPathType(i);
        if (i == count - 1) {
            row->setFixedHeight(50);
            row->hidePartition();
        } else {
            row->setFixedHeight(51);
        }
        connect(row, &PathWidget::settingPathChange, this, &PathGroupWidget::settingPathChange);
        ui->itemLayout->insertWidget(i, row);
        m_rows.append(row);
    }
    setFixedHeight(CheckGroupWidget::groupHeight(count));
}

void PathGroupWidget::setPath(int pathType, const QString &path)
{
    if (pathType >= 0 && pathType < m_rows.size())
        m_rows.at(pathType)->setPath(path);
}
