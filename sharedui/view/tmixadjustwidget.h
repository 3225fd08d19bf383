#pragma once

#include "sharedui_global.h"

#include <QImage>
#include <QWidget>

namespace Ui {
class TMixAdjustWidget;
}

// The fusion-alignment panel: a preview of the fused picture beside the
// direction pad. Each direction step moves the visible picture against the
// thermal one through the window's image-algorithm handle; the centre button
// (or saveThis) commits the alignment and reads its two offsets.
//
// The handle is lent by the window and never freed here. Without a handle,
// or when a call fails, the preview is empty and the panel stays usable;
// the offsets then keep their last values. GUI thread only.
class SHAREDUI_EXPORT TMixAdjustWidget : public QWidget
{
    Q_OBJECT

public:
    enum TMixAdjustOpt { TMixUp = 0, TMixLeft = 1, TMixDown = 2, TMixRight = 3 };

    explicit TMixAdjustWidget(QWidget *parent = nullptr);
    ~TMixAdjustWidget() override;

    // Keeps the handle and both pictures, and shows the first fused preview.
    void setTMixParam(void *handle, const QImage &thermal, const QImage &visible);
    // One alignment step in that direction and a new preview.
    void optFun(TMixAdjustWidget::TMixAdjustOpt opt);
    // Commits the alignment and reads the offsets; nothing without a handle.
    void saveThis();
    int fuseAlginX() const { return m_alignX; }
    int fuseAlginY() const { return m_alignY; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void delActiveBtn(int id);
    void showFused();

    Ui::TMixAdjustWidget *ui;
    QImage m_thermal;
    QImage m_visible;
    void *m_handle = nullptr;
    int m_alignX = 0;
    int m_alignY = 0;
};
