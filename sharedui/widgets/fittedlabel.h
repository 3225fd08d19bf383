#pragma once

#include "sharedui_global.h"

#include <QImage>
#include <QLabel>

// A label that shows a picture scaled to its own size, smoothly, through
// PictureOps: the scaling never runs split over Qt's global pool from the
// GUI thread's stack, as a QLabel with scaled contents does for every
// repaint of a large picture. The picture is scaled again whenever the
// label's size changes (a moving, shrinking preview), always from the
// picture given, never from a scaled copy. GUI thread only.
class SHAREDUI_EXPORT FittedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittedLabel(QWidget *parent = nullptr);

    // The picture to show; a null picture clears the label.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refit();

    QImage m_picture;
    QSize m_fittedSize;
};
