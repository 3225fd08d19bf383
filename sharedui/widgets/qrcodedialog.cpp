#include "qrcodedialog.h"

#include "cu.h"
#include "ui_qrcodedialog.h"

#include "camerafileerror.h"
#include "dialogprovider.h"
#include "exportnotice.h"
#include "qrcodepdfwriter.h"

#include "cf.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTextCursor>
#include <QTranslator>

namespace {
// The longest prefix of text whose UTF-8 form has at most maxBytes bytes; a
// character (a surrogate pair counting as one) is kept or dropped whole.
QString utf8Prefix(const QString &text, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < text.length()) {
        const QChar ch = text.at(i);
        int units = 1;
        int size;
        if (ch.isHighSurrogate() && i + 1 < text.length() && text.at(i + 1).isLowSurrogate()) {
            units = 2;
            size = 4;
        } else if (ch.unicode() < 0x80) {
            size = 1;
        } else if (ch.unicode() < 0x800) {
            size = 2;
        } else {
            size = 3;  // also a lone surrogate, which UTF-8 writes as a 3-byte replacement
        }
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        i += units;
    }
    return text.left(i);
}
} // namespace

QrCodeDialog::QrCodeDialog(QWidget *parent)
    : QDialog(parent)
    , ui(nullptr)
{
    changeLanguage(*CF::GRTE_language());
    ui = new Ui::QrCodeDialog;
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("QrCode"));
}

QrCodeDialog::~QrCodeDialog()
{
    delete ui;
}

void QrCodeDialog::setInitQrCode(QString text)
{
    ui->qrCodeStr->setPlainText(text);
}

QString QrCodeDialog::getQrCode()
{
    return ui->qrCodeStr->toPlainText();
}

void QrCodeDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui)
        ui->exportBtn->setText(tr("导出二维码"));
}

void QrCodeDialog::on_qrCodeStr_textChanged()
{
    const QString text = ui->qrCodeStr->toPlainText();
    if (text.toUtf8().size() <= MaxTextBytes) {
        ui->qrCodeWidget->setQrCode(text);
        return;
    }
    // Setting the shortened text edits the editor again, and that pass
    // updates the symbol.
    ui->qrCodeStr->setPlainText(utf8Prefix(text, MaxTextBytes));
    ui->qrCodeStr->moveCursor(QTextCursor::End);
}

void QrCodeDialog::on_exportBtn_clicked()
{
    const QString title = tr("导出二维码");
    const QString text = ui->qrCodeStr->toPlainText();
    if (text.isEmpty()) {
        DialogProvider::critical(this, title, tr("导出二维码不能为空") + "!");
        return;
    }
    const QString typed = DialogProvider::current()->getSaveFileName(this, title, *CF::GRTE_PDFPath(),
                                                                     QStringLiteral("(*.pdf)"));
    if (typed.isEmpty()) {
        DialogProvider::critical(this, title, tr("请选择正确路径") + "!");
        return;
    }
    // the dialog confirmed replacing only the name as typed
    const QString path = QrCodePdfWriter::withPdfSuffix(typed);
    if (path != typed && QFileInfo::exists(path)
        && DialogProvider::question(this, title, tr("文件已存在，是否覆盖") + QLatin1Char('?')) != QMessageBox::Yes)
        return;
    const QrCodePdfWriter::Result result = QrCodePdfWriter::write(path, ui->qrCodeWidget->symbol(), text,
                                                                  QrCodePdfWriter::TextLayout::Lines);
    if (result == QrCodePdfWriter::Result::Ok)
        ExportNotice::fileWritten(this, path, false);
    else if (result == QrCodePdfWriter::Result::CannotWrite)
        // names the file, and the trash when it would not take the file replaced
        DialogProvider::critical(this, title, CameraFileError::exportFailed(path, CameraFileError::cannotWrite()));
    else
        DialogProvider::critical(this, title, tr("导出失败，请重试") + "!");
}

void QrCodeDialog::changeLanguage(QString language)
{
    // the program's own file for the language, as the main window loads it
    const QString file = CU::languageFileName(language);
    if (!m_translator)
        m_translator = new QTranslator(this);
    else
        QCoreApplication::removeTranslator(m_translator);
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/kivtranslation/main/") + file;
    if (m_translator->load(path))
        QCoreApplication::installTranslator(m_translator);
    update();
}
