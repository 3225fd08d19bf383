#include "superresolutionflow.h"
#include "reportexporter.h"

#include "pictureops.h"
#include "dialogprovider.h"
#include "ewaitingbox.h"
#include "graphicsview.h"
#include "hoverreadout.h"
#include "kitclock.h"
#include "superresolutioncpuutil.h"
#include "superresolutiongpuutil.h"

#include <cu.h>

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPainter>
#include <QtConcurrent>

#include <utility>

SuperResolutionFlow::SuperResolutionFlow(GraphicsView *view, QWidget *button, QWidget *dialogParent,
                                         QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_button(button)
    , m_dialogParent(dialogParent)
    , m_gpu([](QImage picture) { return SuperResolutionGPUUtil::getInstance().getImageSuper(picture); })
    , m_cpu([](QImage picture) { return SuperResolutionCPUUtil::getInstance().getImageSuper(picture); })
    , m_gpuLoaded([] { return SuperResolutionGPUUtil::getInstance().isLoaded(); })
{
}

void SuperResolutionFlow::setServices(Service gpu, Service cpu)
{
    const bool withGpu = bool(gpu);
    m_gpu = std::move(gpu);
    m_cpu = std::move(cpu);
    m_gpuLoaded = [withGpu] { return withGpu; };
}

void SuperResolutionFlow::run(const QString &filePath)
{
    if (m_button)
        m_button->setEnabled(false);
    bool ok = false;
    if (m_useGpu && !(m_gpu && m_gpuLoaded && m_gpuLoaded()))
        m_useGpu = false;
    if (m_useGpu) {
        ok = enlarge(m_gpu);
        if (!ok) {
            m_useGpu = false;
            const auto answer = DialogProvider::question(
                m_dialogParent, tr("超分"), tr("调用GPU运行超分失败，是否改用CPU继续运行") + QLatin1Char('?'),
                QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes) {
                if (m_button)
                    m_button->setEnabled(true);
                return;
            }
            ok = enlarge(m_cpu);
            if (!ok)
                DialogProvider::critical(m_dialogParent, tr("超分"), tr("运行超分失败") + QLatin1Char('!'));
        }
    } else {
        ok = enlarge(m_cpu);
        if (!ok)
            DialogProvider::critical(m_dialogParent, tr("超分"), tr("运行超分失败") + QLatin1Char('!'));
    }
    if (m_button)
        m_button->setEnabled(true);
    if (ok)
        announceLater(filePath);
}

void SuperResolutionFlow::announceNow(const QString &filePath)
{
    if (m_button)
        m_button->setEnabled(true);
    emit superImageReady(m_superImage, filePath);
}

void SuperResolutionFlow::announceLater(const QString &filePath)
{
    KitClock::singleShot(100, this, [this, filePath] { emit superImageReady(m_superImage, filePath); });
}

bool SuperResolutionFlow::enlarge(const Service &service)
{
    m_superImage = QImage();
    if (!m_view || !service)
        return false;
    // Handed over as the view holds it: the services convert it on the pool
    // thread, where Qt converts on that one thread instead of waking up
    // pool threads for a picture this small.
    const QImage picture = m_view->getBgImg();

    QWidget *cover = CU::getMainWindow();
    if (!cover)
        cover = m_dialogParent;
    // The result comes back through enlarged, not through the future: the
    // future's own copy lives until the pool deletes its task, and a second
    // owner would make the painter below copy the whole picture.
    QImage enlarged;
    QFutureWatcher<void> watcher;
    QScopedPointer<EWaitingBox> box(cover ? new EWaitingBox(cover) : nullptr);
    if (box)
        connect(&watcher, &QFutureWatcher<void>::finished, box.data(), &EWaitingBox::cancelExec);
    // pool-door: a computation on the picture alone, waited for below
    // thread-handoff: enlarged by reference: waitForFinished below comes before it goes
    watcher.setFuture(QtConcurrent::run([service, picture, &enlarged] { enlarged = service(picture); }));
    if (box)
        box->exec();
    watcher.waitForFinished();
    QImage result = std::move(enlarged);
    if (result.isNull() || !m_view)
        return false;

    // the overlays of the view (tools, marks, labels) drawn over the enlarged
    // picture, in the view's orientation
    result = result.transformed(m_view->getTransform());
    if (result.format() != QImage::Format_RGB888 && result.format() != QImage::Format_RGB32
        && result.format() != QImage::Format_ARGB32_Premultiplied)
        result = PictureOps::converted(result, QImage::Format_RGB32);
    m_view->hover().hide();
    ReportExporter::drawViewItems(&result, m_view);
    m_superImage = result;
    return true;
}
