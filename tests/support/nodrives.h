#pragma once

// A drive enumerator that finds no camera drive, so a scan reads nothing of
// the machine's mounts: what it finds is the adb link's alone. Counts the
// scans. Header only; for tests that link thermviewlib.

#include <driveenumerator.h>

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
