#pragma once

#include "sharedui_global.h"

#include <QDialog>
#include <QString>

class QTranslator;
namespace Ui {
class QrCodeDialog;
}

// Edits a QR text beside its live symbol and exports both as a PDF. The
// editor keeps at most MaxTextBytes bytes of UTF-8. The dialog loads the
// translation of the stored interface language itself. GUI thread only;
// shown through the dialog seam (DialogProvider::execDialog).
class SHAREDUI_EXPORT QrCodeDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxTextBytes = 1000;

    explicit QrCodeDialog(QWidget *parent = nullptr);
    ~QrCodeDialog() override;

    // Puts the text into the editor, which updates the symbol (and cuts the
    // text to MaxTextBytes) as any edit does.
    void setInitQrCode(QString text);
    QString getQrCode();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_qrCodeStr_textChanged();
    // Asks for a PDF file and writes symbol and text to it; every failure
    // (empty text, no file chosen, no symbol, file not writable) is reported
    // in a critical message box.
    void on_exportBtn_clicked();

private:
    // Installs the application folder's translation for the language text
    // ("English", "German", ...); a file that does not load changes nothing.
    void changeLanguage(QString language);

    Ui::QrCodeDialog *ui;
    QTranslator *m_translator = nullptr;
};
