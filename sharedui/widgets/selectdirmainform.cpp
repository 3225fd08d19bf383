#include "selectdirmainform.h"
#include "ui_selectdirmainform.h"

#include "dialogprovider.h"
#include "selectdirdelegate.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>

SelectDirMainForm::SelectDirMainForm(QString title, QString rootDir, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SelectDirMainForm)
    , m_title(title)
{
    ui->setupUi(this);
    ui->titleLabel->setText(title);
    ui->listWidget->setSpacing(6);
    ui->listWidget->setItemDelegate(new SelectDirDelegate(ui->listWidget));

    ui->btn_cancel->setCheckable(true);
    ui->btn_ok->setCheckable(true);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    m_buttonGroup->addButton(ui->btn_cancel);
    m_buttonGroup->addButton(ui->btn_ok);

    connect(ui->btn_close, &QPushButton::clicked, this, &SelectDirMainForm::sendCancel);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &SelectDirMainForm::sendCancel);
    connect(ui->btn_ok, &QPushButton::clicked, this, &SelectDirMainForm::sendOk);

    setRootDir(rootDir);
}

SelectDirMainForm::~SelectDirMainForm()
{
    delete ui;
}

void SelectDirMainForm::setRootDir(QString path)
{
    if (path.isEmpty())
        return;
    QDir dir(path);
    if (!dir.exists() && !QDir().mkdir(path))
        return;
    m_rootDir = path;

    // Only folders the user may read and write are offered.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Dirs | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        appendRow(entry.fileName(), path + QLatin1Char('/') + entry.fileName());

    if (ui->listWidget->count() > 0) {
        ui->listWidget->setCurrentRow(0);
        ui->btn_ok->setChecked(true);
    }
}

void SelectDirMainForm::appendRow(const QString &name, const QString &path)
{
    auto *item = new QListWidgetItem(ui->listWidget);
    item->setData(Qt::UserRole, name);
    item->setData(Qt::UserRole + 1, path);
    item->setToolTip(name);
    item->setSizeHint(QSize(154, 40));
}

QString SelectDirMainForm::selectedDirPath()
{
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    if (selected.isEmpty())
        return QString();
    return selected.first()->data(Qt::UserRole + 1).toString();
}

void SelectDirMainForm::on_btn_addDir_clicked()
{
    // Without a usable root folder there is nowhere to create one.
    if (m_rootDir.isEmpty())
        return;

    const QString title = tr("新建文件夹");
    bool ok = false;
    const QString name = DialogProvider::current()->getText(
        this, title, tr("请输入") + QStringLiteral(":"), QLineEdit::Normal, QString(), &ok,
        Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    if (!ok || name.isEmpty())
        return;

    static const QStringList forbidden = {QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral(" "),
                                          QStringLiteral(":"), QStringLiteral("*")};
    for (const QString &character : forbidden) {
        if (name.contains(character)) {
            DialogProvider::critical(this, title, tr("名称不能包含空格、“.”或字符 %1。").arg(QStringLiteral("/ \\ : *")),
                                     QMessageBox::Ok);
            return;
        }
    }
    if (name.contains(QLatin1Char('.'))) {
        DialogProvider::critical(this, title, tr("名称不能包含空格、“.”或字符 %1。").arg(QStringLiteral("/ \\ : *")),
                                 QMessageBox::Ok);
        return;
    }
    if (name.size() > 40) {
        DialogProvider::critical(this, title, tr("文件名太长") + QStringLiteral("!"), QMessageBox::Ok);
        return;
    }

    const QString path = m_rootDir + QDir::separator() + name;
    if (QFileInfo::exists(path)) {
        DialogProvider::critical(this, title, tr("文件夹已存在") + QStringLiteral("!"), QMessageBox::Ok);
        return;
    }
    if (QDir().mkpath(path))
        appendRow(name, path);
}

void SelectDirMainForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->titleLabel->setText(m_title);
    }
    QWidget::changeEvent(event);
}
