#pragma once

// A user without a media plug-in registry whose plug-in scan is held, as a
// slow disk or a crowded machine would hold it: the process's registry is a
// new empty folder's (GST_REGISTRY), and the framework's plug-in scanner a
// script (GST_PLUGIN_SCANNER) that says when the scan starts and waits until
// the test lets it go on, then hands over to the real scanner. A framework
// started on the GUI thread would hold that thread in the scan until the
// test ends. Set up before the process first starts the media framework.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

class HeldMediaScan
{
public:
    // The scanner the framework installs, where distributions put it; empty
    // when it is not installed (the test then has nothing to hold).
    static QString realScanner()
    {
        QStringList candidates{QStringLiteral("/usr/libexec/gstreamer-1.0/gst-plugin-scanner")};
        const QDir lib(QStringLiteral("/usr/lib"));
        for (const QString &arch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            candidates.append(lib.filePath(arch + QStringLiteral("/gstreamer1.0/gstreamer-1.0/gst-plugin-scanner")));
        candidates.append(QStringLiteral("/usr/lib/gstreamer1.0/gstreamer-1.0/gst-plugin-scanner"));
        for (const QString &path : candidates) {
            if (QFileInfo(path).isExecutable())
                return path;
        }
        return QString();
    }

    // Writes the script and the empty registry's folder into dir (the test's
    // temporary folder) and points the process's framework at them; false
    // when a file cannot be written.
    bool prepare(const QString &dir, const QString &scanner)
    {
        const QDir folder(dir);
        m_scanning = folder.filePath(QStringLiteral("scanning"));
        m_go = folder.filePath(QStringLiteral("go"));
        m_registry = folder.filePath(QStringLiteral("registry/registry.bin"));
        const QString script = folder.filePath(QStringLiteral("held-scanner.sh"));
        {
            QFile file(script);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            // waits for the test (and ends with it), then is the real scanner
            file.write(QStringLiteral("#!/bin/sh\n"
                                      ": > '%1'\n"
                                      "while [ ! -e '%2' ]; do\n"
                                      "  kill -0 $PPID 2>/dev/null || exit 1\n"
                                      "  sleep 0.02\n"
                                      "done\n"
                                      "exec '%3' \"$@\"\n")
                           .arg(m_scanning, m_go, scanner)
                           .toUtf8());
        }
        if (!QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        if (!QDir().mkpath(folder.filePath(QStringLiteral("registry"))))
            return false;
        qputenv("GST_REGISTRY", QFile::encodeName(m_registry));
        qputenv("GST_PLUGIN_SCANNER", QFile::encodeName(script));
        qputenv("GST_PLUGIN_SCANNER_1_0", QFile::encodeName(script));
        return true;
    }

    // Whether the framework's scan has begun (and waits while not let go).
    bool scanning() const { return !m_scanning.isEmpty() && QFile::exists(m_scanning); }
    bool lettingGo() const { return !m_go.isEmpty() && QFile::exists(m_go); }
    // Lets the scan go on; harmless when it has.
    void letGo()
    {
        if (!m_go.isEmpty() && !QFile::exists(m_go)) {
            QFile go(m_go);
            go.open(QIODevice::WriteOnly);
        }
    }
    // The registry the scan writes.
    QString registry() const { return m_registry; }

private:
    QString m_scanning;  // made by the script when the scan starts
    QString m_go;        // made by the test to let it go on
    QString m_registry;
};
