#pragma once

#include <QString>

// Puts the company logo the user chose into the program's own folder, so
// reports keep it whatever happens to the original.
//
// The copy is written whole beside the target and renamed over it only when
// complete; a failure leaves every file as it was. Only after a successful
// copy is the previous logo removed, and only when it is another file of the
// logo folder named "company.*" (a logo of another suffix): a file elsewhere
// is never deleted. Choosing the current logo file itself is safe.
class LogoInstaller
{
public:
    // Pictures larger than this are not logos; they are refused.
    static constexpr qint64 kMaxLogoSize = 64 * 1024 * 1024;

    // The documents folder's "/KivDudavez/SystemCON".
    static QString logoFolder();
    // folder + native separator + "company." + the source's suffix.
    static QString targetPath(const QString &source, const QString &folder);

    // Copies source into folder (created when missing) and returns the new
    // logo path; on failure returns an empty text and a reason in *error.
    static QString install(const QString &source, const QString &folder, const QString &previousLogo,
                           QString *error = nullptr);
};
