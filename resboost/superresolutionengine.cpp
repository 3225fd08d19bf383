#include "superresolutionengine.h"

#include "pictureops.h"
#include "superresolutionmodelfiles.h"

#include <hugepageblock.h>
#include <imagealgo.h>

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// A block of at least bytes (huge pages from 2 MiB on), null when there is
// no memory.
uchar *allocateResultBlock(size_t bytes) { return static_cast<uchar *>(allocateHugePageBlock(bytes)); }

void freeResultBlock(uchar *block, size_t bytes) { freeHugePageBlock(block, bytes); }

} // namespace

// Memory of results that nobody holds any more, kept for the next result of
// the same size. One block is enough: the preview holds at most one result
// at a time, and the next enlargement starts after the previous result was
// let go. Blocks come back from whichever thread drops the last copy of a
// result, so every access is locked.
class SuperResolutionEngine::ResultMemory
{
public:
    ~ResultMemory() { freeResultBlock(m_spare, m_spareBytes); }

    // A block of bytes: the kept one when its size fits, otherwise a new
    // one (null when there is no memory).
    uchar *take(size_t bytes)
    {
        {
            QMutexLocker lock(&m_mutex);
            if (m_spare && m_spareBytes == bytes) {
                uchar *block = m_spare;
                m_spare = nullptr;
                return block;
            }
        }
        return allocateResultBlock(bytes);
    }

    // Keeps block (of bytes) for the next result, in place of a kept block
    // of another size.
    void giveBack(uchar *block, size_t bytes)
    {
        uchar *dropped = block;
        size_t droppedBytes = bytes;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_spare || m_spareBytes != bytes) {
                dropped = m_spare;
                droppedBytes = m_spareBytes;
                m_spare = block;
                m_spareBytes = bytes;
            }
        }
        freeResultBlock(dropped, droppedBytes);
    }

private:
    QMutex m_mutex;
    uchar *m_spare = nullptr;
    size_t m_spareBytes = 0;
};

namespace {

// What a result picture's clean-up needs: its block and where it goes back to.
struct ResultBlock
{
    std::shared_ptr<SuperResolutionEngine::ResultMemory> memory;
    uchar *bytes = nullptr;
    size_t size = 0;
};

// QImage's clean-up of a result picture, run where its last copy is dropped.
void returnResultBlock(void *info)
{
    auto *block = static_cast<ResultBlock *>(info);
    block->memory->giveBack(block->bytes, block->size);
    delete block;
}

} // namespace

SuperResolutionEngine::SuperResolutionEngine(Config config)
    : m_config(std::move(config))
    , m_results(std::make_shared<ResultMemory>())
{
}

SuperResolutionEngine::~SuperResolutionEngine()
{
    close();
}

bool SuperResolutionEngine::open()
{
    QMutexLocker lock(&m_mutex);
    ia_deleteInstance(&m_handle);
    const bool created = ia_createInstance(&m_handle, nullptr);

    SuperResolutionModelFiles::prepareFolder(m_config.modelFolder);
    const QString modelPath = m_config.modelFolder + QLatin1Char('/')
                              + QLatin1String(SuperResolutionModelFiles::ModelFileName);
    const QString paramPath = m_config.modelFolder + QLatin1Char('/')
                              + QLatin1String(SuperResolutionModelFiles::ParamFileName);

    bool loaded = false;
    if (created) {
        const QByteArray model = m_config.modelPathLocal8Bit ? modelPath.toLocal8Bit() : modelPath.toUtf8();
        const QByteArray param = paramPath.toUtf8();
        loaded = ia_initSuperRes(m_handle, model.constData(), param.constData(), 1781, true, true, false,
                                 m_config.device.constData());
    }
    if (!loaded) {
        qWarning() << "super-resolution" << m_config.device << "not available";
        ia_deleteInstance(&m_handle);
    }
    return loaded;
}

void SuperResolutionEngine::close()
{
    QMutexLocker lock(&m_mutex);
    ia_deleteInstance(&m_handle);
}

bool SuperResolutionEngine::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_handle != nullptr;
}

QImage SuperResolutionEngine::enlarge(const QImage &picture)
{
    QMutexLocker lock(&m_mutex);
    if (!m_handle || picture.isNull())
        return QImage();
    const QImage rgb = picture.format() == QImage::Format_RGB888
                           ? picture
                           : PictureOps::converted(picture, QImage::Format_RGB888);
    if (rgb.width() > 0xFFFF || rgb.height() > 0xFFFF || rgb.bytesPerLine() > 0xFFFF)
        return QImage();
    IaImage in;
    in.width = uint16_t(rgb.width());
    in.height = uint16_t(rgb.height());
    in.channels = 3;
    in.bytesPerLine = uint16_t(rgb.bytesPerLine());
    // The library only reads its input; constBits keeps a shared picture
    // from detaching.
    in.pixels = const_cast<uint8_t *>(rgb.constBits());
    IaImage out;
    if (!ia_imageSuperRes(m_handle, &in, &out) || !out.pixels)
        return QImage();

    // The library's buffer is reused by its next call: test it and return a
    // copy in memory of the result's own.
    const size_t bytes = size_t(out.bytesPerLine) * out.height;
    const bool black = std::all_of(out.pixels, out.pixels + bytes, [](uint8_t b) { return b == 0; });
    if (black)
        return QImage();
    const int rowBytes = out.width * 3;
    const int stride = (rowBytes + 3) & ~3; // QImage wants rows of whole 32-bit words
    auto *block = new ResultBlock{m_results, nullptr, size_t(stride) * out.height};
    block->bytes = m_results->take(block->size);
    if (!block->bytes) {
        delete block;
        return QImage();
    }
    for (int y = 0; y < out.height; ++y)
        std::memcpy(block->bytes + size_t(y) * stride, out.pixels + size_t(y) * out.bytesPerLine, size_t(rowBytes));
    return QImage(block->bytes, out.width, out.height, stride, QImage::Format_RGB888, returnResultBlock, block);
}
