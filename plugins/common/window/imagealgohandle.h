#pragma once

#include "plugincommon_global.h"

#include <QString>
#include <QtGlobal>

// Owns one image-algorithm handle (ia_createInstance / ia_deleteInstance).
// The handle is lent to the composition helpers and the fusion-alignment
// widget by raw pointer; it stays valid until reset() or destruction.
// GUI thread only.
class PLUGINCOMMON_EXPORT ImageAlgoHandle
{
public:
    ImageAlgoHandle() = default;
    ~ImageAlgoHandle();

    ImageAlgoHandle(const ImageAlgoHandle &) = delete;
    ImageAlgoHandle &operator=(const ImageAlgoHandle &) = delete;

    // Makes a new handle from the alignment file at path (an earlier one is
    // freed first). False, with a null handle, when the library refuses the
    // file or no path is given; fusion and picture-in-picture then
    // produce no picture.
    bool create(const QString &alignFilePath);
    // Makes a new handle without an alignment file: the whole visible
    // picture is mapped onto the thermal one, offsets 0.
    bool createWholePicture();
    void reset();

    void *get() const { return m_handle; }
    // The library's number for the handle's alignment as it is now
    // (ia_getAlignSerial): it changes with every alignment step and commit,
    // and no other handle ever had it; 0 while the handle is null.
    quint64 alignSerial() const;
    bool isNull() const { return m_handle == nullptr; }

private:
    void *m_handle = nullptr;
};
