#pragma once

// No camera drive: a drive enumerator that finds no USB disk, so that what
// the file browser's scan finds is the adb link's alone and the machine's
// mount table is never read. Counts the scans. Header only.

#include <driveenumerator.h>

#include <QMap>
#include <QString>

#include <atomic>

class NoDrives : public DriveEnumerator
{
public:
    QMap<QString, QString> enumUsbDisks() const override
    {
        ++m_calls;
        return {};
    }
    int calls() const { return m_calls.load(); }

private:
    mutable std::atomic<int> m_calls{0};
};
