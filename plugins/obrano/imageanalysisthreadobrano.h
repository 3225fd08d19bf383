#pragma once

#include "analysisworkerbase.h"
#include "framestats.h"
#include "imageanalysisobrano_global.h"
#include "imageinforecord.h"
#include "picturepool.h"
#include "obranofile.h"
#include "rawframerenderer.h"

#include <QImage>
#include <QString>
#include <QTransform>
#include <QVector>

// The worker of an Obrano analysis window (device type 2, 384 x 288): holds
// the frames of the open photo (temperatures, raw frame, the grey frame
// made from the packed colour values), renders them on each tick and
// answers the view's measurement requests. Scale mode 1 (the menu's
// automatic mode) renders the grey frame with detail enhancement; modes 2
// to 5 render the raw frame as isotherms; mode 0 and any unknown mode
// render as mode 1. Built by the window, filled by readRadiometricData on
// the GUI thread, then moved to its own thread.
class IMAGEANALYSISOBRANO_EXPORT ImageAnalysisThreadObrano : public AnalysisWorkerBase
{
    Q_OBJECT

public:
    static constexpr int Width = ObranoFile::Width;
    static constexpr int Height = ObranoFile::Height;

    explicit ImageAnalysisThreadObrano(QObject *parent = nullptr);

    // 10 x (2 c0 + 7 c1 + c2) of a packed colour c0 + 256 c1 + 65536 c2.
    static quint16 greyOfColour(quint32 colour);

    // Reads the photo at path into the worker, record, visibleImage and
    // values (the file's other fields, kept for the save). The record takes
    // the frame's extremes, the type, the worker's emissivity and what
    // ObranoFile::loadRecord gives (scale state, image model, tools, ...).
    // All or nothing:
    // false, with a message for the user, leaves everything as it was. A
    // visible picture that cannot be decoded gives a null picture.
    bool readRadiometricData(const QString &path, ImageInfoRecord *record, QImage *visibleImage,
                             ObranoFile *values, QString *errorMessage = nullptr);
    // Installs decoded file values (what readRadiometricData does after
    // reading); false when the frames have the wrong size.
    // visibleImage, when given, receives visiblePicture(file).
    bool installFile(const ObranoFile &file, ImageInfoRecord *record, QImage *visibleImage);
    // The file's visible picture in RGB888, null when it cannot be decoded.
    // Touches no worker: any thread.
    static QImage visiblePicture(const ObranoFile &file);

    // The packed colour values of the open photo, stored back on save.
    const QVector<quint32> &colourValues() const { return m_colours; }
    const QVector<quint16> &greyFrame() const { return m_grey; }

    // The picture of one tick and its statistics, without emitting. Worker
    // thread, or before the worker moves there.
    QImage renderImage(FrameStats *stats = nullptr);

protected:
    void renderTick() override;

private:
    RawFrameRenderer m_renderer;
    QVector<quint16> m_grey;
    QVector<quint32> m_colours;
    quint64 m_greySerial = 0;          // counts grey frames installed
    quint64 m_renderedSerial = 0;      // raw or grey serial the renderer's caches belong to
    bool m_renderedGrey = false;
    quint64 m_statsSerial = 0;
    bool m_statsGrey = false;
    FrameStats m_stats;
    PicturePool m_pictures;
};
