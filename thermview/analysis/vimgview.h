#pragma once

#include "qframelessmainwindow.h"

#include <QImage>
#include <QSize>

namespace Ui {
class VimgView;
}

// The top-level window that shows the visible-light picture of an analysis
// object, centred and as large as fits, and saves it as a JPEG file.
class VimgView : public QFramelessMainWindow
{
    Q_OBJECT
public:
    explicit VimgView(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
                      bool nativeFrame = true);
    ~VimgView() override;

    void setVimg(QImage img);

    // Where the picture goes for a picture area of areaSize: scaled to fit,
    // aspect ratio kept, centred.
    static QRect placeFor(const QSize &imageSize, const QSize &areaSize);
    // Writes the picture as JPEG at quality 100 to path, whole or not at
    // all; false when it cannot be written.
    static bool saveJpeg(const QImage &image, const QString &path);

    QImage vimg() const { return m_vimg; }

public slots:
    void maximizedChanged(bool max);
    void on_btnMenu_Close_clicked();
    void on_btnMenu_Max_clicked();
    void on_btnMenu_Min_clicked();
    void on_saveBtn_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeShowWidget();

    Ui::VimgView *ui;
    QSize m_vimgSize;
    QImage m_vimg;
};
