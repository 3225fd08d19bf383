#pragma once

// What a test may ask of the shared objects this process has mapped: the
// tests that check a library is loaded only when first needed. Header only,
// so that a test checking what is loaded need not link the test support
// library (and the libraries it brings).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace MappedObjects {

// Whether a shared object whose file name starts with prefix is mapped into
// this process.
inline bool mapped(const QByteArray &prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash >= 0 && line.mid(slash + 1).startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace MappedObjects
