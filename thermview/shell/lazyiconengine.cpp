#include "lazyiconengine.h"

#include "pictureops.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <utility>

LazyIconEngine::LazyIconEngine(const LazyIconEngine &other)
    : QIconEngine(other)
    , m_pending(other.m_pending)
    , m_icon(other.m_icon)
    , m_hadFiles(other.m_hadFiles)
{
}

const QIcon &LazyIconEngine::decoded()
{
    const QVector<PendingFile> pending = std::exchange(m_pending, {});
    for (const PendingFile &file : pending) {
        // As Qt's engine adds a file: every picture of it when no size is
        // asked for, else the first of that size.
        // file-open: the program's own icon files, named by the program
        QImageReader reader(file.fileName);
        if (reader.format().isEmpty())
            continue;
        QImage image;
        if (!file.size.isValid()) {
            while (reader.read(&image))
                m_icon.addPixmap(PictureOps::pixmap(image), file.mode, file.state);
        } else {
            while (reader.read(&image) && image.size() != file.size) {
            }
            if (image.size() == file.size)
                m_icon.addPixmap(PictureOps::pixmap(image), file.mode, file.state);
        }
    }
    return m_icon;
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // As Qt's engine paints: the picture for rect's size, drawn into rect.
    // Going through QIcon::paint again would fit rect to the picture a
    // second time, and that rounding shrinks small icons by a pixel.
    const qreal dpr = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)
        ? painter->device()->devicePixelRatioF()
        : 1.0;
    const QPixmap picture = decoded().pixmap(rect.size() * dpr, mode, state);
    painter->drawPixmap(rect, picture);
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return decoded().actualSize(size, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return decoded().pixmap(size, mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    decoded();
    m_icon.addPixmap(pixmap, mode, state);
}

void LazyIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (fileName.isEmpty())
        return;
    m_pending.append({fileName, size, mode, state});
    m_hadFiles = true;
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return const_cast<LazyIconEngine *>(this)->decoded().availableSizes(mode, state);
}

void LazyIconEngine::virtual_hook(int id, void *data)
{
    if (id == QIconEngine::IsNullHook) {
        // As Qt's engine: an icon given a file is not null, even when the
        // file cannot be read.
        *reinterpret_cast<bool *>(data) = !m_hadFiles && m_icon.isNull();
        return;
    }
    QIconEngine::virtual_hook(id, data);
}

QIconEngine *LazyIconEnginePlugin::create(const QString &fileName)
{
    // Empty: QIcon::addFile then adds the file itself, with the size, mode
    // and state it was given.
    Q_UNUSED(fileName)
    return new LazyIconEngine;
}

// Compiled here, as a static plug-in (see thermview/CMakeLists.txt).
#include "moc_lazyiconengine.cpp"
