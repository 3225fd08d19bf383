#include "logoinstaller.h"

#include "atomicfilewriter.h"
#include "filedoor.h"
#include "fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString LogoInstaller::logoFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/KivDudavez/SystemCON");
}

QString LogoInstaller::targetPath(const QString &source, const QString &folder)
{
    return folder + QDir::separator() + QStringLiteral("company.") + QFileInfo(source).suffix();
}

QString LogoInstaller::install(const QString &source, const QString &folder, const QString &previousLogo,
                               QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QString();
    };

    QFile in;
    if (!FileDoor::openRegular(in, source))
        return fail(in.errorString());
    if (in.size() > kMaxLogoSize)
        return fail(QStringLiteral("file too large"));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(folder)));

    const QString target = targetPath(source, folder);
    AtomicFileWriter out(target);
    if (!out.open())
        return fail(out.errorString());
    // The source may be the target itself: it is read through while the new
    // copy goes to a temporary file, and replaced only by commit().
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return fail(in.errorString());
        if (n == 0)
            break;
        if (!out.write(QByteArray(buffer, int(n))))
            return fail(out.errorString());
    }
    in.close();
    if (!out.commit())
        return fail(out.errorString());

    const QFileInfo previous(previousLogo);
    const QFileInfo installed(target);
    if (!previousLogo.isEmpty() && previous.isFile()
        && !FileIdentity::same(previous.absoluteFilePath(), installed.absoluteFilePath())
        && previous.absoluteDir() == installed.absoluteDir()
        && previous.fileName().startsWith(QLatin1String("company."))) {
        // file-door: the logo this installer put in the program's own data folder, now replaced
        QFile::remove(previous.absoluteFilePath());
    }
    return target;
}
