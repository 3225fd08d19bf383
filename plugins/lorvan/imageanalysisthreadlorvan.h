#pragma once

#include "analysisworkerbase.h"
#include "colormapgrayimage.h"
#include "imageanalysislorvan_global.h"
#include "picturepool.h"

#include <QByteArray>
#include <QImage>

struct LorvanFile;
class LorvanInfoRecord;

// The worker of the Lorvan analysis window (device type 7). The camera
// stores an 8-bit gray image at twice the infrared resolution (240 x 320
// for the 120 x 160 frame); the picture is that gray image coloured with
// the palette, and temperatures enter it only in the isotherm modes, where
// the markers become gray thresholds on the map from the frame's range to
// the gray image's range (colorMapGrayImage). The frames, the emissivity
// rescale, the turned copy and the tool statistics are the base's.
//
// Renders on the window's 200 ms timer when something changed since the
// last picture (base), or when the window asks (requestRender) because
// what it composes changed.
//
// Built by the window, filled with readRadiometricData on the GUI thread,
// then moved to its own thread; from then on its slots run there.
class IMAGEANALYSISLORVAN_EXPORT ImageAnalysisThreadLorvan : public AnalysisWorkerBase
{
    Q_OBJECT

public:
    using AnalysisWorkerBase::AnalysisWorkerBase;

    // Reads the photo at path (LorvanFile) into file, its record for a
    // window of devType into record (LorvanInfoRecord::fromFile), and
    // installs it with the record's scale mode and super flag: the one read
    // of the file a window opens. All or nothing: false leaves the worker,
    // file and record as they were, with a message for the user, or none
    // when the frames did not fit.
    bool readRadiometricData(const QString &path, int devType, LorvanFile *file, LorvanInfoRecord *record,
                             QString *errorMessage);
    // Installs a decoded file: both frames, the gray image with its range
    // (scanned before the broken first row and last column are repaired),
    // palette, emissivity, scale mode and the frame's range. False when a
    // size does not match; nothing changes then.
    bool installFile(const LorvanFile &file, int scaleIndex, bool isOpenSuper);

    int grayWidth() const { return 2 * frameWidth(); }
    int grayHeight() const { return 2 * frameHeight(); }
    // The gray image as shown: its broken edges mended, so not the file's
    // bytes (a save writes the image it read).
    const QByteArray &grayData() const { return m_gray; }
    quint16 grayMax() const { return m_grayMax; }
    quint16 grayMin() const { return m_grayMin; }
    bool isOpenSuper() const { return m_isOpenSuper; }
    // The parameters the next render uses (worker thread, or before start).
    IsothermParams isothermParams() const;

    // The picture of the current state without emitting (null before a
    // file is installed).
    QImage renderImage() const;

public slots:
    // The emissivity rescale of the base; the isotherm range follows the
    // frame by the same factor, so a marker keeps its place on the picture.
    void updateEmissivity(float emissivity);
    void openSuper(bool isOpenSuper);

protected:
    void renderTick() override;

private:
    QByteArray m_gray;
    quint16 m_grayMax = 0;
    quint16 m_grayMin = 65535;
    float m_rangeMax = 0.0f;
    float m_rangeMin = 0.0f;
    bool m_isOpenSuper = false;
    PicturePool m_pool;
};
