#include "tmixadjustwidget.h"
#include "pictureops.h"
#include "ui_tmixadjustwidget.h"

#include "imagealgo.h"

#include <QEvent>

namespace {

// The library reads three bytes per pixel, so every picture is held as RGB888.
QImage asRgb888(const QImage &image)
{
    return image.format() == QImage::Format_RGB888 ? image : PictureOps::converted(image, QImage::Format_RGB888);
}

// A descriptor of a held picture; a picture too large for the descriptor's
// 16-bit fields is described as empty, which the library refuses.
IaImage describe(QImage &image)
{
    IaImage d;
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF || image.bytesPerLine() > 0xFFFF)
        return d;
    d.width = uint16_t(image.width());
    d.height = uint16_t(image.height());
    d.channels = 3;
    d.bytesPerLine = uint16_t(image.bytesPerLine());
    d.pixels = image.bits();
    return d;
}

// The library's output as a picture of our own (its buffer belongs to the
// handle); empty output gives a null picture.
QImage copyOut(const IaImage &out)
{
    if (!out.pixels || out.width == 0 || out.height == 0 || out.bytesPerLine < out.width * 3)
        return QImage();
    return QImage(out.pixels, out.width, out.height, out.bytesPerLine, QImage::Format_RGB888).copy();
}

} // namespace

TMixAdjustWidget::TMixAdjustWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TMixAdjustWidget)
{
    ui->setupUi(this);
    ui->showWidget->setIsKeepAspectRatio(true);
    connect(ui->moveBtn, &MoveBtn::sendActiveBtnId, this, &TMixAdjustWidget::delActiveBtn);
}

TMixAdjustWidget::~TMixAdjustWidget()
{
    delete ui;
}

void TMixAdjustWidget::setTMixParam(void *handle, const QImage &thermal, const QImage &visible)
{
    m_handle = handle;
    m_thermal = asRgb888(thermal);
    m_visible = asRgb888(visible);
    showFused();
}

void TMixAdjustWidget::showFused()
{
    IaImage thermal = describe(m_thermal);
    IaImage visible = describe(m_visible);
    IaImage out;
    if (!ia_imageFusion(m_handle, &thermal, &visible, &out, IA_FUSION_DETAIL, 0, 0, true))
        out = IaImage();
    ui->showWidget->showImg(copyOut(out));
}

void TMixAdjustWidget::optFun(TMixAdjustWidget::TMixAdjustOpt opt)
{
    int direction = IA_ALIGN_RIGHT;
    switch (opt) {
    case TMixUp:
        direction = IA_ALIGN_UP;
        break;
    case TMixLeft:
        direction = IA_ALIGN_LEFT;
        break;
    case TMixDown:
        direction = IA_ALIGN_DOWN;
        break;
    default:
        break;
    }
    IaImage thermal = describe(m_thermal);
    IaImage visible = describe(m_visible);
    IaImage out;
    if (!ia_imageAlign(m_handle, &thermal, &visible, &out, true, direction))
        out = IaImage();
    ui->showWidget->showImg(copyOut(out));
}

void TMixAdjustWidget::saveThis()
{
    if (!m_handle)
        return;
    ia_saveAlignResult(m_handle);
    ia_getAlignResult(m_handle, &m_alignX, &m_alignY);
}

void TMixAdjustWidget::delActiveBtn(int id)
{
    if (id < 0)
        return;
    if (id <= TMixRight) {
        optFun(TMixAdjustOpt(id));
        return;
    }
    saveThis();
    showFused();
}

void TMixAdjustWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void TMixAdjustWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
