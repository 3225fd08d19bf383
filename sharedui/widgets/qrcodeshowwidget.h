#pragma once

#include "sharedui_global.h"

#include <QString>
#include <QWidget>

namespace Ui {
class QrCodeShowWidget;
}

// The QR panel of the image-analysis page: a title with an export button, the
// symbol of the image's QR text, and the text with an edit button. The panel
// lays itself out again on every resize. GUI thread only.
class SHAREDUI_EXPORT QrCodeShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QrCodeShowWidget(QWidget *parent = nullptr);
    ~QrCodeShowWidget() override;

    // Shows the text and its symbol; the text is shown as plain text, elided
    // in the middle when it does not fit.
    void setQrCodeValue(const QString &qrCode);

signals:
    // The user accepted an edited text (also when unchanged or empty).
    void updateQrCodeValue(QString qrCode);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void editBtnClicked();
    // Asks for a PDF file and writes symbol and text to it; does nothing
    // while there is no text. A failed export is reported in a message box.
    void exportBtnClicked();

private:
    void updateLayout();

    Ui::QrCodeShowWidget *ui;
    QString m_qrCode;
    int m_horizontalReserve = 40;
    int m_topMargin = 10;
    int m_bottomMargin = 10;
};
