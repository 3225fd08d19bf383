/*
 * Offers the subfolders of CF::GRTE_folderPath() as a column of checkable buttons and lists the
 * chosen one as tiles. load() builds the buttons and reload() clears them before building again. A
 * click or the folder dialog ends in showFolder(), which records the place before listing it; both
 * are ignored while the page is waiting. The check mark is kept in line with m_place and with the
 * folder tree, whose own check is cleared when a folder is chosen here.
 */
#include "pcfolderbuttons.h"
#include "ui_imagesys.h"

#include "browseactivity.h"
#include "browseplace.h"
#include "fileopscontroller.h"
#include "folderbutton.h"
#include "foldertiles.h"
#include "imagesys.h"
#include "kivfolderbtntree.h"

#include <cf.h>
#include <dialogprovider.h>

#include <QButtonGroup>

PcFolderButtons::PcFolderButtons(ImageSys *page, Ui::ImageSys *form, BrowsePlace &place)
    : QObject(page)
    , m_page(page)
    , ui(form)
    , m_place(place)
    , pcGroup(new QButtonGroup(page))
{
}

void PcFolderButtons::uncheck()
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for that one call.
    if (QAbstractButton *checked = pcGroup->checkedButton()) {
        pcGroup->setExclusive(false);
        checked->setChecked(false);
        pcGroup->setExclusive(true);
    }
}

void PcFolderButtons::checkShown()
{
    // the button of the folder shown, if one is
    const QString album = *CF::GRTE_folderPath() + QStringLiteral("/");
    for (QAbstractButton *button : pcGroup->buttons()) {
        auto *folder = qobject_cast<FolderButton *>(button);
        // Paths are compared as text: with the root "D:/pics" and a button "a", m_place.dir has to
        // be "D:/pics/a/", closing slash included.
        if (folder && m_place.pc && m_place.dir == album + folder->btnText() + QStringLiteral("/")) {
            folder->setChecked(true);
            return;
        }
    }
    uncheck();
}

void PcFolderButtons::buttonClicked(int id)
{
    // A folder clicked while the page waits is not taken, and shows it: the
    // check goes back to the folder that is shown.
    if (m_page->activity().isWaiting()) {
        checkShown();
        return;
    }
    auto *button = qobject_cast<FolderButton *>(pcGroup->button(id));
    if (!button)
        return;
    OperationScope scope(m_page->activity());
    ui->folderBtnTree->clearChecked();
    showFolder(*CF::GRTE_folderPath() + QStringLiteral("/") + button->btnText() + QStringLiteral("/"));
}

void PcFolderButtons::chooseFolder()
{
    if (m_page->activity().isWaiting())
        return;
    const QString dir = DialogProvider::current()->getExistingDirectory(
        m_page, tr("选择文件夹"), *CF::GRTE_folderPath() + QStringLiteral("/"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    OperationScope scope(m_page->activity());
    ui->folderBtnTree->clearChecked();
    uncheck();
    showFolder(dir);
}

void PcFolderButtons::showFolder(const QString &dir)
{
    m_place.set(true, dir, 0);
    ui->toolButton_down->setEnabled(false);
    ui->toolButton_paste->setEnabled(m_page->fileOperations()->hasClipboard());
    m_page->tiles().listFolder(dir, 0, 11);
}

void PcFolderButtons::load(QString path)
{
    path = QDir::fromNativeSeparators(path);
    QDir dir(path);
    if (!dir.exists()) {
        m_page->tiles().updatePlaceholder();
        return;
    }
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable | QDir::Writable, QDir::Name);
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new FolderButton(ui->locDirWidget);
        button->setCheckable(true);
        connect(button, &FolderButton::on_trig, this, &PcFolderButtons::folderAction);
        // The prefix is eight characters long, which folderAction() relies on when it cuts it off;
        // showRenamedFolder() builds the same name to find a button.
        button->setObjectName(QStringLiteral("DataBaSe") + name);
        button->setBtnText(name);
        button->setToolTip(name);
        // Rows are 42 apart and 34 high: button 2 starts at 8 + 84 = 92 and ends at 126. place()
        // repeats this formula, so change both together.
        button->setGeometry(20, 8 + 42 * i, ui->locDirArea->width() - 40, 34);
        // the chosen folder stands out
        button->setStyleSheet(QStringLiteral(
            "QPushButton{font-size:14px;font-weight:400;color:#333333;line-height:43px;border:none;"
            "background:#F8F8F8;text-align:left;}"
            "QPushButton:checked{color:#FF6B00;font-weight:500;background:#FFE9D9;border-left:3px solid #FF6B00;}"));
        button->show();
        // The id is the index in names; buttonClicked() gets the button back by it.
        pcGroup->addButton(button, i);
    }
    ui->locDirWidget->setMinimumHeight(names.size() * 42 + 8);
    m_page->tiles().updatePlaceholder();
}

void PcFolderButtons::reload()
{
    // buttons() returns a list of its own, so removing from the group does not disturb the loop.
    for (QAbstractButton *button : pcGroup->buttons()) {
        pcGroup->removeButton(button);
        button->close();
        // Deletion waits for the event loop, so a button whose signal led here is not destroyed
        // during its own call.
        button->deleteLater();
    }
    // load() returns early for a folder that does not exist, and the old height would then remain.
    ui->locDirWidget->setMinimumHeight(0);
    load(*CF::GRTE_folderPath() + QStringLiteral("/"));
}

void PcFolderButtons::place()
{
    const QList<QAbstractButton *> buttons = pcGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setGeometry(20, 8 + 42 * i, ui->locDirArea->width() - 40, 34);
}

void PcFolderButtons::folderAction(const QString &name, qint8 code)
{
    const auto *button = ui->locDirWidget->findChild<FolderButton *>(name);
    // Without a button of that name the folder name comes from the object name: "DataBaSeabc"
    // gives "abc".
    m_page->fileOperations()->folderAction(name, button ? button->btnText() : name.mid(8), code);
}

void PcFolderButtons::showRenamedFolder(const QString &dir, const QString &name)
{
    const QString objectName = QStringLiteral("DataBaSe") + name;
    for (QAbstractButton *button : pcGroup->buttons()) {
        // Checking this button unchecks the previous one, as the group is exclusive; the renamed
        // folder's button must already have been built by load().
        if (button->objectName() == objectName)
            button->setChecked(true);
    }
    ui->folderBtnTree->clearChecked();
    m_place.set(true, dir, 0);
    m_page->tiles().listFolder(dir, 0, 11);
}
