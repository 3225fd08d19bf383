#pragma once

#include "resboost_global.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QString>

#include <memory>

// One imagealgo handle loaded with the super-resolution model, as both
// services hold it: the loading steps (model folder prepared, model loaded
// from there) and the enlargement. The services are process-wide singletons;
// this class is what they share and what the tests drive with folders of
// their own.
//
// Every public call holds the engine's mutex for its whole run, so the
// handle is never used and deleted at once, although the callers already
// run one enlargement at a time.
class RESBOOST_EXPORT SuperResolutionEngine
{
public:
    struct Config
    {
        QByteArray device;           // "cpu" or "gpu", handed to imagealgo
        QString modelFolder;         // where the model is copied to and loaded from
        bool modelPathLocal8Bit = false; // the model path in the local 8-bit encoding, not UTF-8
    };

    explicit SuperResolutionEngine(Config config);
    // Deletes the handle when there is one.
    ~SuperResolutionEngine();

    SuperResolutionEngine(const SuperResolutionEngine &) = delete;
    SuperResolutionEngine &operator=(const SuperResolutionEngine &) = delete;

    // Replaces any handle by a new one: prepares the model folder (copies
    // of the shipped files), creates the handle and loads the model. On any
    // failure no handle is kept. Returns whether the model is loaded.
    bool open();
    // Deletes the handle; nothing when there is none.
    void close();
    bool isLoaded() const;

    // The picture enlarged four times as an independent RGB888 image, or a
    // null image without a handle, for a null picture, when the library
    // fails, or when the result is entirely black (every byte zero). The
    // picture is converted to RGB888 when it is in another format; it is
    // only read.
    //
    // The result's memory is handed back to the engine when the last copy
    // of the result is gone, and the next result of the same size is
    // written into it: a preview enlarges pictures of one size again and
    // again, and fresh memory costs a page fault per page when it is first
    // touched. A result is never written while anyone holds it, and it
    // stays valid after the engine is gone.
    QImage enlarge(const QImage &picture);

    class ResultMemory;

private:
    Config m_config;
    std::shared_ptr<ResultMemory> m_results;
    mutable QMutex m_mutex;
    void *m_handle = nullptr;
};
