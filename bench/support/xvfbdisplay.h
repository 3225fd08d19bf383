#pragma once

// A private X display for benchmarks that measure a program on X: starts
// Xvfb on the first free display number from :90 on, 1920 x 1080 x 24 with
// its default extensions (GLX on Mesa's software renderer), and stops it
// when destroyed. Where there is no Xvfb, or it does not come up, display()
// stays empty and why() says so, so the caller can skip its X rows.
// Header-only; needs QtCore.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

class XvfbDisplay
{
public:
    XvfbDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            m_why = QStringLiteral("no Xvfb on this system (install the xvfb package)");
            return;
        }
        for (int number = 90; number < 140; ++number) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(number);
            if (QFile::exists(socket) || QFile::exists(lock))
                continue;
            m_server.setProgram(xvfb);
            m_server.setArguments({QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                                   QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_server.setStandardOutputFile(QProcess::nullDevice());
            m_server.start();
            if (!m_server.waitForStarted(5000))
                break;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 10000 && m_server.state() == QProcess::Running && !QFile::exists(socket))
                QThread::msleep(20);
            if (QFile::exists(socket) && m_server.state() == QProcess::Running) {
                m_display = QStringLiteral(":%1").arg(number);
                return;
            }
            stop();
            // another server took the number meanwhile: try the next
        }
        m_why = QStringLiteral("Xvfb did not start");
    }

    ~XvfbDisplay() { stop(); }

    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // ":<n>", or empty when there is no display.
    QString display() const { return m_display; }
    QString why() const { return m_why; }

private:
    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    QProcess m_server;
    QString m_display;
    QString m_why;
};
