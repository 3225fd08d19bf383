#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

// The bytes of a device that holds them all in memory (a readable buffer),
// so that readers take them where they lie instead of copying them; null
// for any other device (a file is read as usual).
inline const QByteArray *bytesInMemory(QIODevice &device)
{
    auto *buffer = qobject_cast<QBuffer *>(&device);
    return buffer && buffer->isReadable() ? &buffer->data() : nullptr;
}
