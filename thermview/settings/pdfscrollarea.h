#pragma once

#include <QScrollArea>

// The scroll area of the built-in PDF viewer: thin kit scroll bars, and
// Ctrl + wheel turned into zoom steps instead of scrolling.
class PdfScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit PdfScrollArea(QWidget *parent = nullptr);

signals:
    // A wheel turn with exactly Ctrl held: the wheel delta in eighths of a
    // degree divided by 8, truncated towards zero (one notch forward 15, one
    // notch back -15).
    void wheelSrollNum(int step);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
