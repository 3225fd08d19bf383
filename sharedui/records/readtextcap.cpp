#include "readtextcap.h"

#include <QDebug>

QString ReadTextCap::cap(const QString &text, const char *what)
{
    if (text.size() <= MaxLength)
        return text;
    int keep = MaxLength;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    qWarning().nospace() << what << " of " << text.size() << " characters cut to its first " << keep
                         << " characters";
    return text.left(keep);
}
