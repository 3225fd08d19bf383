#pragma once

#include "analysisworkerbase.h"
#include "imageanalysisfiskel_global.h"

#include <QImage>
#include <QVector>

struct FiskelFile;

// The worker of a Fiskel analysis window (device types 9 and 10). It holds
// the frames of the open photo and renders only when asked (renderNow, or
// the base's ImageAnalysisUpdate after requestRender): the picture is the
// camera's 8-bit gray frame coloured with the palette bar; the temperatures
// serve the tools, the 3-D view and the exports.
//
// The second gray frame of the super-resolution flag is drawn only once it
// has really been filled (setSuperGray); until then the flag of the file is
// kept (and written back) but the plain gray frame is drawn.
//
// Built by the window, filled with setFile on the GUI thread, then moved to
// its own thread by the window, which owns it (AnalysisWindowBase).
class IMAGEANALYSISFISKEL_EXPORT ImageAnalysisThreadFiskel : public AnalysisWorkerBase
{
    Q_OBJECT

public:
    explicit ImageAnalysisThreadFiskel(QObject *parent = nullptr);

    // Installs the frames of a decoded photo (gray = low byte of each raw
    // value), its palette, scale mode, emissivity and super flag. False when
    // the frame sizes do not match; nothing is changed then.
    bool setFile(const FiskelFile &file);

    bool isOpenSuper() const { return m_isOpenSuper; }
    // A filled second gray frame (width x height); a wrong size is ignored.
    void setSuperGray(const QVector<uchar> &gray);
    const QVector<uchar> &grayFrame() const { return m_gray; }

    // The picture of the current frame and palette, without emitting; null
    // before a file is read. Any thread that owns the worker.
    QImage renderImage() const;

public slots:
    // Renders now and emits updateIrImage.
    void renderNow();
    void openSuper(bool isOpenSuper);

protected:
    void renderTick() override;

private:
    QVector<uchar> m_gray;
    QVector<uchar> m_superGray;   // empty until filled
    bool m_isOpenSuper = false;
};
