#pragma once

// Figures of a first call as the user meets it: the benchmark runs its own
// program again as a fresh process, once per run, and each child prints one
// line of numbers. The picture a child works on is written by the parent as
// raw bytes, so that making it touches no memory the child's work could
// reuse.

#include <opencv2/core.hpp>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

namespace FreshProcesses {

// Writes the picture's rows without padding; false when the file cannot be
// written.
inline bool writeRawPicture(const cv::Mat &picture, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 row = qint64(picture.cols) * qint64(picture.elemSize());
    for (int y = 0; y < picture.rows; ++y) {
        if (file.write(reinterpret_cast<const char *>(picture.ptr(y)), row) != row)
            return false;
    }
    return true;
}

// Runs this program `runs` times with `arguments`; each child's line of
// `fields` numbers becomes one entry of every column. A line of another
// length is left out; a child that fails or runs over two minutes ends the
// whole measurement (false). The children get `environment` when it is
// given, this program's own otherwise.
inline bool run(const QStringList &arguments, int runs, int fields, std::vector<std::vector<double>> *columns,
                const QProcessEnvironment &environment = QProcessEnvironment())
{
    columns->assign(size_t(fields), {});
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        if (!environment.isEmpty())
            child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            return false;
        const QStringList numbers =
            QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        if (numbers.size() != fields)
            continue;
        for (int f = 0; f < fields; ++f)
            (*columns)[size_t(f)].push_back(numbers[f].toDouble());
    }
    return true;
}

} // namespace FreshProcesses
