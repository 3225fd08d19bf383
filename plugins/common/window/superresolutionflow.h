#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class GraphicsView;
class QWidget;

// The four-times enlargement of the picture an analysis window shows, with
// its measurement overlays, for the image-analysis page's preview. A
// request runs on the graphics card first; when that fails the user is
// asked whether to go on with the processor, and every later request of the
// same window goes straight to the processor. Where the graphics-card
// service could not load its model (a build without that back-end) there is
// nothing to ask: every request goes to the processor. The enlargement itself runs
// on the global thread pool under a waiting box; everything that touches
// the view (its background, transform and overlays) runs on the GUI thread.
//
// The trigger button is disabled while a request runs, so a window has at
// most one at a time. A result is announced with superImageReady 100 ms
// (clock seam) after the request ends; a failure leaves superImage null.
// Questions and messages go through the dialog seam. GUI thread only.
class PLUGINCOMMON_EXPORT SuperResolutionFlow : public QObject
{
    Q_OBJECT

public:
    // One enlargement service: the picture in (in the view's own format; the
    // service converts it as it needs), the enlarged picture out, null on
    // failure. Called on a pool thread.
    using Service = std::function<QImage(QImage)>;

    // view: the window's thermal view; button: the window's trigger (may be
    // null); dialogParent: parent of the question and the messages.
    SuperResolutionFlow(GraphicsView *view, QWidget *button, QWidget *dialogParent, QObject *parent = nullptr);

    // Replaces the services (the program uses the resboost ones); a null
    // gpu stands for a build without a graphics-card back-end.
    void setServices(Service gpu, Service cpu);

    bool usesGpu() const { return m_useGpu; }
    QImage superImage() const { return m_superImage; }

    // One request for the picture of the file at filePath (handed back with
    // the result). Returns when the request has ended.
    void run(const QString &filePath);
    // Announces the last result at once (exported for the page).
    void announceNow(const QString &filePath);

signals:
    void superImageReady(QImage img, QString filePath);

private:
    bool enlarge(const Service &service);
    void announceLater(const QString &filePath);

    QPointer<GraphicsView> m_view;
    QPointer<QWidget> m_button;
    QWidget *m_dialogParent;
    Service m_gpu;
    Service m_cpu;
    // Asked once, at the first request (loads the graphics-card service).
    std::function<bool()> m_gpuLoaded;
    QImage m_superImage;
    bool m_useGpu = true;
};
