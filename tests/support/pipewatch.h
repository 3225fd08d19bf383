#pragma once

// A named pipe that tells whether anything opened it for reading while the
// watch lived, and never lets such a reader wait: a thread of its own comes
// as a writer and goes again at once, over and over, which lets go a reader
// blocked in open() (and then gives it an empty read). The writer's open
// only succeeds while a reader has the pipe open, so a success is a
// reader seen. Header only; POSIX.
//
//   PipeWatch pipe(dir.filePath("pipe"));
//   QVERIFY(pipe.isValid());
//   ... hand pipe.path(), or a link to it, to the code under test ...
//   QVERIFY2(!pipe.wasOpened(), "the named pipe was opened");

#include <QFile>
#include <QString>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

class PipeWatch
{
public:
    explicit PipeWatch(const QString &path)
        : m_path(path)
        , m_name(QFile::encodeName(path))
    {
        m_valid = ::mkfifo(m_name.constData(), 0600) == 0;
        if (m_valid)
            m_thread = std::thread([this] { watch(); });
    }
    ~PipeWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    bool wasOpened() const { return m_opened; }

private:
    void watch()
    {
        const timespec pause{0, 5 * 1000 * 1000};
        while (!m_stop) {
            const int writer = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                m_opened = true;
                ::close(writer);
            }
            ::nanosleep(&pause, nullptr);
        }
    }

    QString m_path;
    QByteArray m_name;
    bool m_valid = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};
