#pragma once

#include "sharedui_global.h"

#include <QImage>
#include <QWidget>

// A plain picture surface: paints one picture fitted into its area with the
// aspect ratio kept and centred, or stretched over the whole area. It paints
// no background of its own.
class SHAREDUI_EXPORT ShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowWidget(QWidget *parent = nullptr);

    // Takes effect at the next repaint.
    void setIsKeepAspectRatio(bool keep);
    bool isKeepAspectRatio() const { return m_keepAspect; }
    QImage image() const { return m_image; }

public slots:
    // Keeps the picture (a null one clears it) and repaints.
    void showImg(QImage img);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_keepAspect = true;
};
