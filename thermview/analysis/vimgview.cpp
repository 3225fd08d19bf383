#include "vimgview.h"
#include "ui_vimgview.h"

#include "atomicfilewriter.h"

#include <camerafileerror.h>
#include <cf.h>
#include <dialogprovider.h>
#include <savefilechooser.h>

#include <QFileInfo>
#include <QImageWriter>
#include <QResizeEvent>
#include <QStyle>

namespace {

void setViewButtonType(QWidget *button, const QString &type)
{
    button->setProperty("type", type);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

VimgView::VimgView(QWidget *parent, bool resizable, bool shadow, bool nativeFrame)
    : QFramelessMainWindow(parent, resizable, shadow, nativeFrame)
    , ui(new Ui::VimgView)
{
    ui->setupUi(this);
    setWindowTitle(QString());
    framelessHelper()->setTitleBar(ui->header);
    setViewButtonType(ui->btnMenu_Max, QStringLiteral("maxsize"));
    connect(framelessHelper(), &QFramelessHelper::maximizedChanged, this, &VimgView::maximizedChanged);
    ui->showWidget->setIsKeepAspectRatio(true);
    // The picture area also changes size without the window doing so (when
    // the layout first runs on show, or the header changes); follow it.
    ui->mainWidget->installEventFilter(this);
}

VimgView::~VimgView()
{
    delete ui;
}

QRect VimgView::placeFor(const QSize &imageSize, const QSize &areaSize)
{
    const QSize size = imageSize.scaled(areaSize, Qt::KeepAspectRatio);
    return QRect(QPoint((areaSize.width() - size.width()) / 2, (areaSize.height() - size.height()) / 2), size);
}

void VimgView::placeShowWidget()
{
    ui->showWidget->setGeometry(placeFor(m_vimgSize, ui->mainWidget->size()));
}

void VimgView::setVimg(QImage img)
{
    m_vimgSize = img.size();
    m_vimg = img;
    placeShowWidget();
    ui->showWidget->showImg(img);
}

void VimgView::resizeEvent(QResizeEvent *event)
{
    QFramelessMainWindow::resizeEvent(event);
    if (m_vimgSize.isValid())
        placeShowWidget();
}

bool VimgView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->mainWidget && event->type() == QEvent::Resize && m_vimgSize.isValid())
        placeShowWidget();
    return QFramelessMainWindow::eventFilter(watched, event);
}

bool VimgView::saveJpeg(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    AtomicFileWriter file(path);
    file.keepReplacedInTrash();
    if (!file.open())
        return false;
    QImageWriter writer(file.device(), "JPEG");
    writer.setQuality(100);
    return writer.write(image) && file.commit();
}

void VimgView::on_saveBtn_clicked()
{
    const QString typed = DialogProvider::current()->getSaveFileName(this, tr("保存文件"), *CF::GRTE_folderPath(),
                                                                     QStringLiteral("(*.jpg)"));
    if (typed.isEmpty())
        return;
    // A name typed with no suffix gets ".jpg"; one typed with a suffix is
    // used as it is (the data is JPEG whatever its extension). The dialog
    // confirmed replacing only the name as typed.
    const QString path = QFileInfo(typed).suffix().isEmpty() ? typed + QStringLiteral(".jpg") : typed;
    if (path != typed && !SaveFileChooser::confirmReplace(this, tr("保存文件"), path))
        return;
    // The message names the file, and the one the trash would not take
    // where that stopped the save.
    if (!saveJpeg(m_vimg, path))
        DialogProvider::warning(this, tr("错误"),
                                CameraFileError::saveFailed(path, m_vimg.isNull() ? CameraFileError::noPicture()
                                                                                   : CameraFileError::cannotWrite()));
}

void VimgView::maximizedChanged(bool max)
{
    setViewButtonType(ui->btnMenu_Max, max ? QStringLiteral("restore") : QStringLiteral("maxsize"));
}

void VimgView::on_btnMenu_Close_clicked()
{
    close();
}

void VimgView::on_btnMenu_Max_clicked()
{
    framelessHelper()->switchMaximizedNormal();
}

void VimgView::on_btnMenu_Min_clicked()
{
    framelessHelper()->showMinimized();
}
