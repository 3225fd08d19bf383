#include "pathwidget.h"
#include "ui_pathwidget.h"

#include <dialogprovider.h>

#include <QEvent>
#include <QFontMetrics>

PathWidget::PathWidget(const QString &title, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PathWidget)
{
    ui->setupUi(this);
    ui->nameLabel->setText(title);
}

PathWidget::~PathWidget()
{
    delete ui;
}

void PathWidget::setPathType(int pathType)
{
    m_pathType = pathType;
}

QString PathWidget::title() const
{
    return ui->nameLabel->text();
}

QString PathWidget::shownPath() const
{
    return ui->valueLabel->text();
}

void PathWidget::setPath(const QString &path)
{
    m_path = path;
    elidePath();
}

void PathWidget::hidePartition()
{
    ui->partitionWidget->hide();
}

void PathWidget::elidePath()
{
    const QFontMetrics metrics(font());
    ui->valueLabel->setText(metrics.elidedText(m_path, Qt::ElideMiddle, qMax(0, ui->valueLabel->width() - 50)));
}

void PathWidget::on_changePathBtn_clicked()
{
    const QString dir = DialogProvider::current()->getExistingDirectory(
        this, tr("选择文件夹"), m_path, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    setPath(dir);
    emit settingPathChange(m_pathType, dir);
}

void PathWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_path != QLatin1String("."))
        elidePath();
}

void PathWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
