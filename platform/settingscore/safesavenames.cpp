#include "safesavenames.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

constexpr int MaxNameBytes = 255;
constexpr int TagLength = SafeSaveNames::TagLength;

QLatin1String marker()
{
    return QLatin1String(".kivtmp-");
}

// An old voice note set aside while its picture is replaced.
QLatin1String keptMarker()
{
    return QLatin1String(".kivold-");
}

// The record that a pair commit began while its note's name was free.
QLatin1String freeMarker()
{
    return QLatin1String(".kivnil-");
}

static_assert(sizeof(".kivtmp-") == sizeof(".kivold-") && sizeof(".kivnil-") == sizeof(".kivold-"),
              "markers of one length");

// Splits ".<name><marker><tag>" into name and tag when name is exactly what
// make(name, tag) gives; false for anything else.
bool parseName(const QString &name, QLatin1String mark, QString (*make)(const QString &, const QString &),
               QString *target, QString *tag)
{
    const int tagAt = name.size() - TagLength;
    const int markerAt = tagAt - mark.size();
    if (markerAt < 2 || !SafeSaveNames::isTag(name.midRef(tagAt)))
        return false;
    const QString t = name.mid(1, markerAt - 1);
    const QString g = name.mid(tagAt);
    if (make(t, g) != name)
        return false;
    *target = t;
    *tag = g;
    return true;
}

} // namespace

// The target's name as it appears inside its copy's name: whole when
// ".<name>.kivtmp-xxxxxxxx" fits a file name, else cut at a character.
QString SafeSaveNames::copyStem(const QString &targetName)
{
    const int extra = 1 + marker().size() + TagLength;
    QString stem = targetName;
    while (!stem.isEmpty() && stem.toUtf8().size() + extra > MaxNameBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.at(stem.size() - 1).isHighSurrogate())
            stem.chop(1);
    }
    return stem;
}

// The one place the names of a target's new copy and of a set-aside voice
// note are made; recognising a name means making it again from its parts
// and comparing exactly, so a look-alike in another case or spelling is
// never taken for one.
QString SafeSaveNames::copyName(const QString &targetName, const QString &tag)
{
    return QLatin1Char('.') + copyStem(targetName) + marker() + tag;
}

QString SafeSaveNames::asideName(const QString &noteName, const QString &tag)
{
    return QLatin1Char('.') + copyStem(noteName) + keptMarker() + tag;
}

QString SafeSaveNames::freeRecordName(const QString &noteName, const QString &tag)
{
    return QLatin1Char('.') + copyStem(noteName) + freeMarker() + tag;
}

// The voice note of a picture of this name (VoiceNote's rule, which this
// library cannot link): the name up to its last ".", then "mic.wav".
QString SafeSaveNames::noteNameOf(const QString &pictureName)
{
    const int dot = pictureName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : pictureName.left(dot) + QLatin1String("mic.wav");
}

bool SafeSaveNames::isNoteName(const QString &name)
{
    return name.size() > int(sizeof("mic.wav")) - 1 && name.endsWith(QLatin1String("mic.wav"));
}

QString SafeSaveNames::randomTag()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(36)]);
    return tag;
}

bool SafeSaveNames::isTag(const QStringRef &tag)
{
    if (tag.size() != TagLength)
        return false;
    for (const QChar c : tag) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return true;
}

bool SafeSaveNames::parseFreeRecordName(const QString &name, QString *noteName, QString *tag)
{
    return parseName(name, freeMarker(), freeRecordName, noteName, tag) && isNoteName(*noteName);
}

bool SafeSaveNames::parseAsideName(const QString &name, QString *noteName, QString *tag)
{
    return parseName(name, keptMarker(), asideName, noteName, tag) && isNoteName(*noteName);
}

bool SafeSaveNames::parseCopyName(const QString &name, QString *targetName, QString *tag)
{
    return parseName(name, marker(), copyName, targetName, tag);
}

// Qt's name filters ignore case; the names are tested exactly afterwards.
QStringList SafeSaveNames::copiesIn(const QDir &dir)
{
    return dir.entryList({QStringLiteral(".*") + marker() + QString(TagLength, QLatin1Char('?'))},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
}
