#pragma once

#include "cachedframerenderer.h"
#include "framestats.h"
#include "plugincommon_global.h"
#include "renderparams.h"
#include "temperatureframe.h"
#include "temptoolrecords.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QSize>
#include <QTransform>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

// The part of an analysis worker that all plug-ins share: the frames of the
// open file, the scale and palette setters, the emissivity rescale, the
// frame in the view's orientation and the per-tool statistics. Each family
// supplies its render step (renderTick).
//
// Rendering happens on change only: a tick renders (and emits the picture)
// when the frames, the scale mode or limits, the palette, the unit, the
// emissivity or the transform changed since the last render, or when
// requestRender asked for it; any other tick does nothing.
//
// Threading: built and filled on the GUI thread (setFrames and the direct
// setters) before it moves to its own thread; from then on its slots run
// there, one at a time. snapshot() may be called from any thread.
//
// Temperature frames are shared (TemperatureFrame): a published frame is
// never written again; an emissivity change publishes a new one through
// updateTempFrame, and the worker drops the old one at once, so a
// superseded frame lives only while a view or reader still holds it.
class PLUGINCOMMON_EXPORT AnalysisWorkerBase : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisWorkerBase(QObject *parent = nullptr);
    ~AnalysisWorkerBase() override;

    // Installs the frames of a loaded file (row-major, width x height each).
    // False, with nothing changed, when a size does not match.
    bool setFrames(int width, int height, const QVector<float> &temperatures,
                   const QVector<quint16> &raw);
    bool hasFrame() const;
    int frameWidth() const { return m_width; }
    int frameHeight() const { return m_height; }
    int pixelCount() const { return m_width * m_height; }

    int devType() const { return m_devType; }
    void setDevType(int type) { m_devType = type; }
    float emissivity() const { return m_emissivity; }
    // Before the thread starts; a value outside (0, 1] becomes 0.95.
    void setEmissivity(float emissivity);
    const RenderParams &renderParams() const { return m_params; }
    qint8 unitCode() const { return m_unit; }

    // The frame currently lent to the view (null before a file is read).
    float *temperatureData() const;
    // The same frame as a shared reference (null before a file is read).
    TemperatureFrame temperatureFrame() const;

    // Temperature frames made by workers and not yet freed, in this process.
    static int liveTemperatureFrames();

    // For tests: while held, no worker of this process renders; each tick
    // keeps its render pending, as a worker still busy with its frame
    // would, and renders once released.
    static void holdPictures(bool hold);

    // Copies of the frames, consistent with each other, for the save, the
    // 3-D view and the CSV export.
    struct FrameSnapshot
    {
        int width = 0;
        int height = 0;
        QVector<float> temperatures;
        QVector<quint16> raw;
        QVector<float> viewFrame;   // the frame in the view's orientation
        QSize viewSize;             // its columns and rows
    };
    FrameSnapshot snapshot() const;

public slots:
    // One render tick; does nothing before a file is read, when nothing
    // changed since the last render, or while pictures are held.
    void ImageAnalysisUpdate();
    // The next tick renders and emits even though nothing the worker holds
    // changed: for windows whose picture also depends on what they compose.
    void requestRender();
    void changeSeekMaxMin(qint8 mode, float max, float min, bool enUp, bool enDown);
    void updateColorIndex(int colorIndex);   // low 8 bits
    void updateTempUint(int unit);           // low 8 bits
    // Rescales both frames for a new emissivity (T x sqrt(old) / sqrt(new)).
    // The same value, or a value outside (0, 1], changes nothing.
    void updateEmissivity(float emissivity);
    // Rebuilds the view frame through a quarter turn or mirror; any other
    // transform leaves it as it was.
    void updateRotateMode(const QTransform &transform);
    void temperatureCalculate(int toolType, int toolIndex, const QPolygonF &polygon);
    void allTemperatureCalculate(const QVector<SendTempToolInfo> &toolInfos);

signals:
    // Something changed that the next tick renders; emitted once per change
    // from nothing pending to pending, so a window can run its timer only
    // while there is work.
    void renderWanted();
    void updateIrImage(QImage irImg);
    void updateColorMaxMin(float maxTemp, float minTemp, qint8 unit);
    // The same frame, shared: connect a view's setTemperatureFrame here.
    void updateTempFrame(TemperatureFrame temperatureFrame);
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min,
                     float avg, QVector<STempDataStruct> tempDatas);
    void allTempsReady(QVector<SendTempToolResult> allToolInfoResults);

protected:
    // One render tick on the worker thread; called only when a frame exists.
    virtual void renderTick() = 0;

    // For the render step (worker thread).
    const float *temperatures() const { return m_temps.get(); }
    const quint16 *rawFrame() const { return m_raw.constData(); }
    // Change counters: the raw frame's contents, and the temperature frame's
    // (a new file or an emissivity change). Equal counts, equal contents.
    quint64 rawSerial() const { return m_rawSerial; }
    quint64 temperatureSerial() const { return m_temperatureSerial; }
    RenderParams &params() { return m_params; }
    // The frames as they stand, with their change counters, for a
    // CachedFrameRenderer.
    CachedFrameRenderer::Frames currentFrames() const;
    // Emits a rendered picture and its frame's extremes in the current unit;
    // a null picture (nothing to render) emits nothing.
    void emitPicture(const QImage &picture, const FrameStats &stats);
    // What every family's file gives its worker beside the frames: the
    // device type, the emissivity (as setEmissivity) and the palette index
    // (low 8 bits), set directly, before the thread starts.
    void installFileSettings(int devType, float emissivity, int colorIndex)
    {
        setDevType(devType);
        setEmissivity(emissivity);
        m_params.colorIndex = static_cast<quint8>(colorIndex);
    }

private:
    void markChanged()
    {
        if (!m_renderPending.exchange(true))
            emit renderWanted();
    }
    // The current frame becomes fresh. Called with m_mutex held.
    void replaceFrame(std::shared_ptr<float[]> fresh);

    mutable QMutex m_mutex;            // guards the published frame and the view frame
    std::shared_ptr<float[]> m_temps;  // published frame
    quint64 m_rawSerial = 0;
    quint64 m_temperatureSerial = 0;
    std::atomic<bool> m_renderPending{true};
    QVector<quint16> m_raw;
    QVector<float> m_view;
    QSize m_viewSize;
    int m_width = 0;
    int m_height = 0;
    int m_devType = -1;
    RenderParams m_params;
    qint8 m_unit = 0;
    float m_emissivity = 0.95f;
};
