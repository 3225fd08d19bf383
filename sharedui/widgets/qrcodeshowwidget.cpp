#include "qrcodeshowwidget.h"
#include "ui_qrcodeshowwidget.h"

#include "camerafileerror.h"
#include "dialogprovider.h"
#include "exportnotice.h"
#include "qrcodepdfwriter.h"

#include "cf.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>

QrCodeShowWidget::QrCodeShowWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QrCodeShowWidget)
{
    ui->setupUi(this);
    connect(ui->editQrBtn, &QToolButton::clicked, this, &QrCodeShowWidget::editBtnClicked);
    connect(ui->exportBtn, &QToolButton::clicked, this, &QrCodeShowWidget::exportBtnClicked);
}

QrCodeShowWidget::~QrCodeShowWidget()
{
    delete ui;
}

void QrCodeShowWidget::setQrCodeValue(const QString &qrCode)
{
    ui->qrcodeW->setQrCode(qrCode);
    m_qrCode = qrCode;
    const QFontMetrics metrics(ui->qrCodeValue->font());
    ui->qrCodeValue->setText(metrics.elidedText(qrCode, Qt::ElideMiddle, ui->qrCodeValue->width() - 40));
    updateLayout();
}

void QrCodeShowWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

void QrCodeShowWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}

void QrCodeShowWidget::updateLayout()
{
    const int w = width();
    const int h = height();
    ui->titleW->move((w - ui->titleW->width()) / 2, m_topMargin);
    const int titleHeight = ui->titleW->height();
    const int size = qMin(w - m_horizontalReserve,
                          h - (m_topMargin + m_bottomMargin + titleHeight + ui->qrCodeValue->height()));
    ui->qrcodeW->setGeometry((w - size - m_horizontalReserve) / 2 + 20, titleHeight + 10, size, size);

    const int rowY = size + titleHeight + 10;
    if (m_qrCode.isEmpty()) {
        ui->editQrBtn->setGeometry(w / 2 - 13, rowY, 26, 26);
        return;
    }
    // The label's font comes from its style sheet, which applies on polish.
    ui->qrCodeValue->ensurePolished();
    const QFontMetrics metrics(ui->qrCodeValue->font());
    QString shown = m_qrCode;
    int textWidth = metrics.boundingRect(shown).width();
    if (textWidth + 32 >= w - m_horizontalReserve) {
        shown = metrics.elidedText(m_qrCode, Qt::ElideMiddle, w - 46);
        textWidth = metrics.boundingRect(shown).width();
    }
    // Label and button form one group, textWidth + 32 wide, centred.
    ui->qrCodeValue->setGeometry(w / 2 - (textWidth + 32) / 2, rowY, textWidth, 26);
    ui->editQrBtn->setGeometry(ui->qrCodeValue->x() + textWidth + 6, ui->qrCodeValue->y(), 26, 26);
    ui->qrCodeValue->setText(shown);
}

void QrCodeShowWidget::editBtnClicked()
{
    bool ok = false;
    const QString text = DialogProvider::current()->getText(
        this, tr("二维码"), tr("请输入") + ":", QLineEdit::Normal, m_qrCode, &ok,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (!ok)
        return;
    setQrCodeValue(text);
    emit updateQrCodeValue(text);
}

void QrCodeShowWidget::exportBtnClicked()
{
    if (m_qrCode.isEmpty())
        return;
    const QString typed = DialogProvider::current()->getSaveFileName(this, tr("导出二维码"), *CF::GRTE_PDFPath(),
                                                                     QStringLiteral("(*.pdf)"));
    if (typed.isEmpty())
        return;
    // the dialog confirmed replacing only the name as typed
    const QString path = QrCodePdfWriter::withPdfSuffix(typed);
    if (path != typed && QFileInfo::exists(path)
        && DialogProvider::question(this, tr("导出二维码"), tr("文件已存在，是否覆盖") + QLatin1Char('?'))
            != QMessageBox::Yes)
        return;
    const QrCodePdfWriter::Result result =
        QrCodePdfWriter::write(path, ui->qrcodeW->symbol(), m_qrCode, QrCodePdfWriter::TextLayout::Wrapped);
    if (result == QrCodePdfWriter::Result::Ok)
        ExportNotice::fileWritten(this, path, false);
    else if (result == QrCodePdfWriter::Result::CannotWrite)
        // names the file, and the trash when it would not take the file replaced
        DialogProvider::critical(this, tr("导出二维码"), CameraFileError::exportFailed(path, CameraFileError::cannotWrite()));
    else
        DialogProvider::critical(this, tr("导出二维码"), tr("导出失败，请重试") + "!");
}
