#pragma once

#include "analysisworkerbase.h"
#include "imageanalysisfiskel_global.h"

#include <QImage>
#include <QVector>

struct FiskelFile;
struct FiskelVideoTrailer;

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
// Built by the window, filled with readRadiometricData on the GUI thread,
// then moved to its own thread by the window, which owns it
// (AnalysisWindowBase).
class IMAGEANALYSISFISKEL_EXPORT ImageAnalysisThreadFiskel : public AnalysisWorkerBase
{
    Q_OBJECT

public:
    using AnalysisWorkerBase::AnalysisWorkerBase;

    // Reads the photo at path (FiskelFile) into file and installs it
    // (installFile): the one read of the file a window opens. All or
    // nothing: false leaves the worker and file as they were, with a message
    // for the user, or none when the frames did not fit.
    bool readRadiometricData(const QString &path, FiskelFile *file, QString *errorMessage);
    // A video's trailer (its texts), which is all a window reads of a video;
    // the worker keeps nothing of it. False with a message for the user.
    bool readVideo(const QString &path, FiskelVideoTrailer *trailer, QString *errorMessage);
    // Installs the frames of a decoded photo (gray = low byte of each raw
    // value), its palette, scale mode, emissivity and super flag. False when
    // the frame sizes do not match; nothing is changed then.
    bool installFile(const FiskelFile &file);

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
