#pragma once

#include "sharedui_global.h"

#include <QImage>
#include <QLabel>
#include <QRectF>

// A label that shows a picture covering its whole area (scaled up to cover
// it, cropped to the centre), shows the hint "双击查看" while the pointer is
// over it, and reports double-clicks. The label's own text and pixmap are
// never painted.
class SHAREDUI_EXPORT ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // Keeps a deep copy and prepares it for the current size; a null image
    // keeps the previous picture.
    void setImg(QImage img);

    // Shown, word-wrapped, while the label has no picture: what it would
    // show and how to get it. An empty text shows nothing.
    void setPlaceholder(const QString &text);

    // The scaled picture and the part of it that is shown (label pixels).
    QImage displayImage() const { return m_display; }
    QRectF cropRect() const { return m_crop; }

signals:
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void prepare();
    void updatePlaceholder();

    QImage m_source;
    QImage m_display;
    QRectF m_crop;
    bool m_hover = false;
    QLabel *m_placeholder = nullptr;
};
