#pragma once

#include "analysisworkerbase.h"
#include "framestats.h"
#include "imageanalysistavelo_global.h"
#include "imageinforecord.h"
#include "radiometricjpeg.h"
#include "tavelosideinfo.h"
#include "cachedframerenderer.h"

#include <QImage>
#include <QString>
#include <QTransform>

class QIODevice;

// The worker of a Tavelo analysis window: holds the frames of the open
// file, renders them on each tick (256 x 192 for types 4 and 8, 320 x 240
// for type 3), answers the view's measurement requests and keeps the
// alignment file's fusion offsets. Built by the window, filled on the GUI
// thread (readRadiometricData, or installFrames after readFile), then moved
// to its own thread.
class IMAGEANALYSISTAVELO_EXPORT ImageAnalysisThreadTavelo : public AnalysisWorkerBase
{
    Q_OBJECT

public:
    // The analysis view the picture-in-picture frame is checked against.
    static QSize viewSize() { return QSize(640, 480); }

    using AnalysisWorkerBase::AnalysisWorkerBase;

    // Reads the pixel records, the visible picture and the parameter block
    // of a photo of devType into the worker and record. transform is the
    // view's rotation read by the side-panel reader. All or nothing: false,
    // with a message for the user, leaves the worker, record and
    // visibleImage as they were. A visible picture that cannot be decoded
    // gives a null picture and is no failure. A file that disagrees with
    // itself or with its model is refused as damaged. visibleJpeg, when
    // given, receives the visible picture's stored bytes (empty when the
    // picture is null), so that a save can keep them unchanged.
    bool readRadiometricData(const QString &path, int devType, ImageInfoRecord *record,
                             QImage *visibleImage, const QTransform &transform,
                             QString *errorMessage = nullptr, QByteArray *visibleJpeg = nullptr);
    // The same from an open device: a file, or a photo held in memory.
    bool readRadiometricData(QIODevice &file, int devType, ImageInfoRecord *record,
                             QImage *visibleImage, const QTransform &transform,
                             QString *errorMessage = nullptr, QByteArray *visibleJpeg = nullptr);
    // The one read of the file a window opens: the file is opened once, a
    // photo read whole in one go (FormatRules::readWholeFile, so a photo
    // larger than any camera writes is refused unread) and anything else
    // only as far as its trailer. Its side panel (TaveloSidePanelReader) goes into side; a
    // photo's frames then go into the worker, record and visibleImage as
    // above, for the side panel's model and view rotation, the record
    // starting from the side panel's model and emissivity. All or nothing:
    // false, with a message for the user, leaves the worker, side, record
    // and pictures as they were.
    bool readRadiometricData(const QString &path, bool photo, TaveloSideInfo *side, ImageInfoRecord *record,
                             QImage *visibleImage, QString *errorMessage, QByteArray *visibleJpeg);

    // The reading half of the one read above, touching no worker (any
    // thread): the same checks and outputs, a photo's frames going into
    // frames instead. installFrames then gives them to a worker.
    static bool readFile(const QString &path, bool photo, TaveloSideInfo *side, ImageInfoRecord *record,
                         RadiometricJpeg::Body *frames, QImage *visibleImage, QString *errorMessage,
                         QByteArray *visibleJpeg);
    // The frames of a photo of devType that readFile read, with the read
    // record's emissivity and palette and the view's rotation. False, and
    // nothing changed, when the frames do not fit the model.
    bool installFrames(int devType, const RadiometricJpeg::Body &frames, const ImageInfoRecord &record,
                       const QTransform &transform);

    // The picture of one tick and its statistics, without emitting (the
    // tick itself also turns the automatic mode of a model without it into
    // mode 1). Worker
    // thread, or before the worker moves there. Keeps what depends on the
    // frames alone (statistics, the renderer's frame caches) for the next
    // call, and reuses a picture buffer that no one else holds any more.
    QImage renderImage(FrameStats *stats = nullptr);

public slots:
    // Rewrites the two offset lines of an alignment file; an unreadable or
    // empty file is left alone.
    void setFuseAlginXAndY(const QString &filePath, int fuseAlginX, int fuseAlginY);

protected:
    void renderTick() override;

private:
    // The reading half of readRadiometricData from a device (any thread).
    static bool readFrames(QIODevice &file, int devType, RadiometricJpeg::Body *frames, ImageInfoRecord *record,
                           QImage *visibleImage, QString *errorMessage, QByteArray *visibleJpeg);

    CachedFrameRenderer m_render;
    // The pixel records of the last file read, kept so that reading the
    // next file of the same size reuses their memory.
    RadiometricJpeg::Body m_readBody;
};
