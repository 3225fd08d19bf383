#pragma once

#include "qframelessdialog.h"

#include <QImage>
#include <QString>

class SuperImgGraphicsView;
namespace Ui {
class SuperScoreDialog;
}

// The frameless window "超分辨率": a super-resolved infrared picture shown
// before it is saved, and the question where to save it. The
// image-analysis page makes one per picture and runs it modally; accepted
// means the user chose a path (savePath), which the page hands to the
// analysis window that saves. The dialog itself writes nothing.
class SuperScoreDialog : public QFramelessDialog
{
    Q_OBJECT

public:
    explicit SuperScoreDialog(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
                              bool nativeFrame = true);
    ~SuperScoreDialog() override;

    // The picture and the path of the analysed file, whose folder and
    // suffix ("." onwards) start and filter the save dialog. Shows the
    // picture at scale 0.5 and clears any earlier save path.
    void setSuperImg(const QImage &image, const QString &filePath);
    // The chosen path; empty until the user chose one.
    QString savePath() const { return m_savePath; }

    SuperImgGraphicsView *imageView() const { return m_view; }

public slots:
    void on_btnMenu_Close_clicked();

private:
    // Asks for the file name; a name accepts the dialog, a cancelled file
    // dialog rejects it.
    void save();

    Ui::SuperScoreDialog *ui;
    QString m_dir;
    QString m_suffix;
    QString m_savePath;
    SuperImgGraphicsView *m_view = nullptr;
};
