#include "imagesys.h"
#include "ui_imagesys.h"

#include "filebrowselistwidget.h"
#include "fileobjitem.h"
#include "fileopscontroller.h"
#include "folderbutton.h"
#include "imagesysguards.h"
#include "kivfolderbtntree.h"

#include <cf.h>
#include <dialogprovider.h>

#include <QButtonGroup>

// The PC folders (the album folder's sub-folders as buttons, or any folder
// chosen) and the file operations, which FileOpsController carries out.

void ImageSys::uncheckPcButton()
{
    if (QAbstractButton *checked = pcGroup->checkedButton()) {
        pcGroup->setExclusive(false);
        checked->setChecked(false);
        pcGroup->setExclusive(true);
    }
}

void ImageSys::pcBtnTabClickResponse(int id)
{
    if (m_waiting)
        return;
    auto *button = qobject_cast<FolderButton *>(pcGroup->button(id));
    if (!button)
        return;
    OperationScope scope(this);
    ui->folderBtnTree->clearChecked();
    currentDir = *CF::GRTE_folderPath() + QStringLiteral("/") + button->btnText() + QStringLiteral("/");
    qrIndex = 0;
    pcMode = true;
    ui->toolButton_down->setEnabled(false);
    ui->toolButton_paste->setEnabled(m_fileOps->hasClipboard());
    listFolder(currentDir, 0, 11);
}

void ImageSys::readLocalDirButtonClicked()
{
    if (m_waiting)
        return;
    const QString dir = DialogProvider::current()->getExistingDirectory(
        this, tr("选择文件夹"), *CF::GRTE_folderPath() + QStringLiteral("/"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    OperationScope scope(this);
    ui->folderBtnTree->clearChecked();
    uncheckPcButton();
    currentDir = dir;
    pcMode = true;
    qrIndex = 0;
    ui->toolButton_down->setEnabled(false);
    ui->toolButton_paste->setEnabled(m_fileOps->hasClipboard());
    listFolder(currentDir, 0, 11);
}

void ImageSys::loadLocalDirs(QString path)
{
    path = QDir::fromNativeSeparators(path);
    QDir dir(path);
    if (!dir.exists())
        return;
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable | QDir::Writable, QDir::Name);
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new FolderButton(ui->locDirWidget);
        button->setCheckable(true);
        connect(button, &FolderButton::on_trig, this, &ImageSys::delLocalDirBtnSignal);
        button->setObjectName(QStringLiteral("DataBaSe") + name);
        button->setBtnText(name);
        button->setToolTip(name);
        button->setGeometry(20, 8 + 42 * i, ui->locDirArea->width() - 40, 34);
        // the chosen folder stands out
        button->setStyleSheet(QStringLiteral(
            "QPushButton{font-size:14px;font-weight:400;color:#333333;line-height:43px;border:none;"
            "background:#F8F8F8;text-align:left;}"
            "QPushButton:checked{color:#FF6B00;font-weight:500;background:#FFE9D9;border-left:3px solid #FF6B00;}"));
        button->show();
        pcGroup->addButton(button, i);
    }
    ui->locDirWidget->setMinimumHeight(names.size() * 42 + 8);
}

void ImageSys::reflushLocalDirs()
{
    for (QAbstractButton *button : pcGroup->buttons()) {
        pcGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
    ui->locDirWidget->setMinimumHeight(0);
    loadLocalDirs(*CF::GRTE_folderPath() + QStringLiteral("/"));
}

void ImageSys::placePcButtons()
{
    const QList<QAbstractButton *> buttons = pcGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setGeometry(20, 8 + 42 * i, ui->locDirArea->width() - 40, 34);
}

void ImageSys::resizeEvent(QResizeEvent *event)
{
    placePcButtons();
    QWidget::resizeEvent(event);
}

void ImageSys::delLocalDirBtnSignal(QString name, qint8 code)
{
    const auto *button = ui->locDirWidget->findChild<FolderButton *>(name);
    m_fileOps->folderAction(name, button ? button->btnText() : name.mid(8), code);
}

void ImageSys::initFileOperations()
{
    FileOpsController::Page page;
    page.widget = this;
    page.currentDir = [this] { return currentDir; };
    page.selectedPaths = [this] { return selectedLocalPaths(); };
    page.categoryFolderListed = [this] { return qrIndex >= 1; };
    page.relist = [this] { listFolder(currentDir, qrIndex, pcMode ? 11 : devType); };
    page.reloadFolders = [this] { reflushLocalDirs(); };
    page.clearList = [this] { emptyFileList(); };
    page.showRenamedFolder = [this](const QString &dir, const QString &name) { showRenamedFolder(dir, name); };
    m_fileOps = new FileOpsController(page, this);
    connect(m_fileOps, &FileOpsController::pasteEnabledChanged, ui->toolButton_paste, &QWidget::setEnabled);
}

QStringList ImageSys::selectedLocalPaths() const
{
    QStringList paths;
    for (const FileObjItem *item : ui->listWidget->selectedItems()) {
        if (item && item->local && !item->path.isEmpty())
            paths << item->path;
    }
    return paths;
}

void ImageSys::showRenamedFolder(const QString &dir, const QString &name)
{
    const QString objectName = QStringLiteral("DataBaSe") + name;
    for (QAbstractButton *button : pcGroup->buttons()) {
        if (button->objectName() == objectName)
            button->setChecked(true);
    }
    ui->folderBtnTree->clearChecked();
    currentDir = dir;
    pcMode = true;
    qrIndex = 0;
    listFolder(dir, 0, 11);
}

void ImageSys::mkLocalDir() { m_fileOps->mkLocalDir(); }
void ImageSys::explorerDir() { m_fileOps->explorerDir(); }
void ImageSys::explorerFile() { m_fileOps->explorerFile(); }
void ImageSys::copyButtonClicked() { m_fileOps->copySelection(); }
void ImageSys::pasteButtonClicked() { m_fileOps->paste(); }
void ImageSys::cutButtonClicked() { m_fileOps->cutSelection(); }
void ImageSys::delButtonClicked() { m_fileOps->deleteSelection(); }
void ImageSys::renameButtonClicked() { m_fileOps->renameSelection(); }
