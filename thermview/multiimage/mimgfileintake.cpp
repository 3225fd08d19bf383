#include "mimgfileintake.h"

#include "mimgfilereader.h"

#include <camerafileerror.h>
#include <dialogprovider.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// One image is one file however its path is spelt ("./", "//", links):
// paths are compared cleaned and canonical.
QString fileKey(const QFileInfo &info)
{
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

TrailerProbe::Result MImgFileIntake::probeFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("bmp"))
        return TrailerProbe::Result();
    return TrailerProbe::probe(path);
}

MImgFileIntake::Batch MImgFileIntake::collect(const QStringList &paths, const QStringList &loadedPaths)
{
    Batch batch;
    QSet<QString> loaded;
    for (const QString &path : loadedPaths)
        loaded.insert(fileKey(QFileInfo(path)));
    // Every file refused is named with its reason; a file given twice is one
    // file, so the question about the limit counts distinct new files. A
    // file already in the analysis is no failure: it is named apart.
    QSet<QString> seen;
    for (const QString &given : paths) {
        const QFileInfo info(given);
        if (!info.exists()) {
            batch.refused.append(CameraFileError::aboutFile(given, CameraFileError::cannotOpen(given)));
            continue;
        }
        const QString key = fileKey(info);
        if (loaded.contains(key)) {
            batch.alreadyIn.append(CameraFileError::aboutFile(given, tr("已在列表中")));
            continue;
        }
        if (seen.contains(key))
            continue;
        seen.insert(key);
        batch.candidates.append(QDir::cleanPath(info.absoluteFilePath()));
        batch.givenNames.append(given);
    }
    return batch;
}

bool MImgFileIntake::confirmLimit(QWidget *parent, Batch *batch, int limit)
{
    if (batch->candidates.size() <= limit)
        return true;
    const auto answer = DialogProvider::question(parent, tr("新增图片"),
                                                 tr("当前最多分析%1张图片，是否继续").arg(limit),
                                                 QMessageBox::Ok | QMessageBox::Cancel);
    batch->cancelled = answer != QMessageBox::Ok;
    return !batch->cancelled;
}

void MImgFileIntake::readFiles(Batch *batch, int limit)
{
    // Reading stops at the limit; the files behind it are named.
    int next = 0;
    for (; next < batch->candidates.size() && batch->accepted.size() < limit; ++next) {
        const QString &path = batch->candidates.at(next);
        const QString &given = batch->givenNames.at(next);
        // the analysis page's verdict, in its words: the probe opens only a
        // regular file (a FIFO or device named like a camera file, or a link
        // to one, would block open() for ever) and calls a photo damaged
        // that no reader takes
        const TrailerProbe::Result verdict = probeFile(path);
        if (verdict.status != TrailerProbe::Status::Recognised) {
            batch->refused.append(CameraFileError::aboutFile(given, TrailerProbe::messageFor(verdict.status, path)));
            continue;
        }
        batch->accepted.append(path);
        batch->types.append(verdict.devType);
    }
    batch->leftOut = batch->givenNames.mid(next);
    batch->failures = batch->refused;
    for (int i = 0; i < batch->accepted.size(); ++i) {
        SImgInfo info;
        QString message;
        if (MImgFileReader::readImageResults(batch->accepted.at(i), &info, batch->types.at(i), &message))
            batch->records.append(info);
        else
            batch->failures.append(CameraFileError::aboutFile(batch->accepted.at(i), message));
    }
}

void MImgFileIntake::report(QWidget *parent, const Batch &batch)
{
    QStringList sections;
    if (!batch.failures.isEmpty())
        sections << tr("以下图片无法读取") + QStringLiteral(":\n") + namedFiles(batch.failures);
    if (!batch.alreadyIn.isEmpty())
        sections << tr("以下图片已在分析中，未再添加") + QStringLiteral(":\n") + namedFiles(batch.alreadyIn);
    if (!batch.leftOut.isEmpty())
        sections << tr("以下图片超出数量上限，未添加") + QStringLiteral(":\n") + namedFiles(batch.leftOut);
    if (!sections.isEmpty())
        DialogProvider::warning(parent, tr("新增图片"), sections.join(QStringLiteral("\n\n")));
}

QString MImgFileIntake::namedFiles(const QStringList &files)
{
    // A list names at most as many files as an analysis holds and counts
    // the rest: a message of thousands of lines (an analysis file listing
    // them) would hold the window for seconds while it is laid out.
    constexpr int named = 20;
    QString text = files.mid(0, named).join(QLatin1Char('\n'));
    if (files.size() > named)
        text += QLatin1Char('\n') + tr("以及另外%1个文件").arg(files.size() - named);
    return text;
}
