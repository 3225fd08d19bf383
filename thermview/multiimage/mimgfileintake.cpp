#include "mimgfileintake.h"

#include "mimgfilereader.h"
#include "mimgmanager.h"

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

MImgFileIntake::Batch MImgFileIntake::sort(QWidget *parent, const QStringList &paths, int limit,
                                           const QStringList &loadedPaths)
{
    Batch batch;
    QSet<QString> loaded;
    for (const QString &path : loadedPaths)
        loaded.insert(fileKey(QFileInfo(path)));
    // Every file refused is named with its reason; a file given twice is one
    // file, so the question about the limit counts distinct new files. A
    // file already in the analysis is no failure: it is named apart.
    const auto refuse = [&batch](const QString &given, const QString &reason) {
        batch.refused.append(CameraFileError::aboutFile(given, reason));
    };
    QStringList candidates;  // cleaned absolute paths, each file once
    QStringList givenNames;  // as given, for the messages
    QSet<QString> seen;
    for (const QString &given : paths) {
        const QFileInfo info(given);
        if (!info.exists()) {
            refuse(given, CameraFileError::cannotOpen(given));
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
        candidates.append(QDir::cleanPath(info.absoluteFilePath()));
        givenNames.append(given);
    }
    if (candidates.size() > limit) {
        const auto answer = DialogProvider::question(parent, tr("新增图片"),
                                                     tr("当前最多分析%1张图片，是否继续").arg(limit),
                                                     QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            batch.cancelled = true;
            return batch;
        }
    }
    // Reading stops at the limit; the files behind it are named.
    int next = 0;
    for (; next < candidates.size() && batch.accepted.size() < limit; ++next) {
        const QString &path = candidates.at(next);
        const QString &given = givenNames.at(next);
        // the analysis page's verdict, in its words: the probe opens only a
        // regular file (a FIFO or device named like a camera file, or a link
        // to one, would block open() for ever) and calls a photo damaged
        // that no reader takes
        const TrailerProbe::Result verdict = probeFile(path);
        if (verdict.status != TrailerProbe::Status::Recognised) {
            refuse(given, TrailerProbe::messageFor(verdict.status, path));
            continue;
        }
        batch.accepted.append(path);
        batch.types.append(verdict.devType);
    }
    batch.leftOut = givenNames.mid(next);
    return batch;
}

QStringList MImgFileIntake::read(const Batch &batch)
{
    QStringList failures = batch.refused;
    if (batch.accepted.size() == 1) {
        QString message;
        if (!loadImgInfo(batch.accepted.first(), batch.types.first(), gMImgManager, &message))
            failures.append(CameraFileError::aboutFile(batch.accepted.first(), message));
    } else if (!batch.accepted.isEmpty()) {
        loadImgInfos(batch.accepted, batch.types, gMImgManager, &failures);
    }
    return failures;
}

void MImgFileIntake::report(QWidget *parent, const Batch &batch, const QStringList &failures)
{
    QStringList sections;
    if (!failures.isEmpty())
        sections << tr("以下图片无法读取") + QStringLiteral(":\n") + failures.join(QLatin1Char('\n'));
    if (!batch.alreadyIn.isEmpty())
        sections << tr("以下图片已在分析中，未再添加") + QStringLiteral(":\n") + batch.alreadyIn.join(QLatin1Char('\n'));
    if (!batch.leftOut.isEmpty())
        sections << tr("以下图片超出数量上限，未添加") + QStringLiteral(":\n") + batch.leftOut.join(QLatin1Char('\n'));
    if (!sections.isEmpty())
        DialogProvider::warning(parent, tr("新增图片"), sections.join(QStringLiteral("\n\n")));
}
