#include "livephotowriter.h"

#include "atomicfilewriter.h"
#include "bytewriter.h"
#include "cu.h"
#include "kivcatalogue.h"
#include "radiometricjpeg.h"
#include "trailercodec.h"
#include "trailerlayout.h"
#include "voicenote.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <kivlog.h>

namespace {

// Where the type-8 alarm list starts in the notes block, and how many of
// its bytes fit behind it.
constexpr int AlarmListOffset = 500;
constexpr int AlarmListMaxBytes = TrailerLayout::NotesBlockSize - AlarmListOffset;

QString photoFailedText()
{
    return QCoreApplication::translate("RtAnalysis", "拍照失败!");
}

void failPhoto(QString *errorMessage, const QString &why)
{
    qCDebug(KivLog::liveRecord) << "live photo not written:" << why;
    if (errorMessage)
        *errorMessage = photoFailedText();
}

} // namespace

QString LivePhotoWriter::freePath(const QString &folder, const QDateTime &when, const QString &suffix)
{
    const QString stem = when.toString(QStringLiteral("yyyyMMddhhmmss"));
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? stem : QStringLiteral("%1_%2").arg(stem).arg(n);
        const QString path = QDir::toNativeSeparators(QStringLiteral("%1/%2.%3").arg(folder, name, suffix));
        if (!QFileInfo::exists(path) && !QFileInfo::exists(VoiceNote::pathFor(path)))
            return path;
    }
}

QByteArray LivePhotoWriter::encode(const LivePhotoInput &input, const QDateTime &shotTime,
                                   qint32 voiceFlag, QString *errorMessage)
{
    const qint64 n = qint64(input.irSize.width()) * input.irSize.height();
    if (n <= 0 || n > (1 << 24)) {
        failPhoto(errorMessage, QStringLiteral("no infrared size for type %1").arg(input.devType));
        return {};
    }
    if (input.deliveredTemperatures < n || input.deliveredRaw < n
        || input.temperatures.size() < n || input.raw.size() < n) {
        failPhoto(errorMessage, QStringLiteral("incomplete frame: %1 temperatures, %2 raw values of %3")
                               .arg(input.deliveredTemperatures).arg(input.deliveredRaw).arg(n));
        return {};
    }
    const QByteArray display = RadiometricJpeg::encodeJpeg(input.displayImage);
    if (display.isEmpty()) {
        failPhoto(errorMessage, QStringLiteral("display picture cannot be encoded"));
        return {};
    }

    const int pixels = int(n);
    ByteWriter w(display.size() + input.visibleJpeg.size() + 16 + pixels * 8);
    w.writeBytes(display);
    // The announced length, the picture as a length-prefixed byte array
    // (the null mark when there is none), the announced length again.
    w.writeBeI32(input.visibleLength);
    if (input.visibleJpeg.isEmpty()) {
        w.writeBeU32(RadiometricJpeg::NoPicture);
    } else {
        w.writeBeU32(quint32(input.visibleJpeg.size()));
        w.writeBytes(input.visibleJpeg);
    }
    w.writeBeI32(input.visibleLength);
    for (int i = 0; i < pixels; ++i) {
        w.writeBeF32(input.temperatures[i]);
        w.writeBeU32(input.raw[i]);
    }

    AnalysisTrailer trailer = input.trailer;
    trailer.header.setShotTimeMs(CU::localToUTCTimeStamp(shotTime));
    trailer.flagByte = '0';
    trailer.voiceFlag = voiceFlag;
    // The alarm list is the camera's own bytes, not a text: it is laid
    // into the notes block as it came.
    const TrailerLayout layout(TrailerLayout::forDevType(input.devType).variant());
    QByteArray tail = TrailerCodec::encode(trailer, layout);
    if (KivCatalogue::liveFacts(input.devType).alarmListInPhotos && !input.alarmList.isEmpty()) {
        const QByteArray alarms = input.alarmList.left(AlarmListMaxBytes);
        tail.replace(AlarmListOffset, alarms.size(), alarms);
    }
    w.writeBytes(tail);
    return w.data();
}

bool LivePhotoWriter::write(const QString &target, const LivePhotoInput &input,
                            const QDateTime &shotTime, QString *errorMessage, bool *voiceWritten)
{
    if (voiceWritten)
        *voiceWritten = false;
    if (QFileInfo::exists(target)) {
        failPhoto(errorMessage, QStringLiteral("%1 exists").arg(target));
        return false;
    }
    // Checked before the voice note is copied, so that a refused photo
    // leaves no note behind either.
    if (encode(input, shotTime, 0, errorMessage).isEmpty())
        return false;

    const QString notePath = VoiceNote::pathFor(target);
    bool noteCopied = false;
    if (!input.voicePath.isEmpty()) {
        noteCopied = !QFileInfo::exists(notePath) && QFile::copy(input.voicePath, notePath);
        if (!noteCopied)
            qCDebug(KivLog::liveRecord) << "voice note not copied:" << input.voicePath << "->" << notePath;
    }
    const QByteArray bytes = encode(input, shotTime, noteCopied ? 1 : 0, errorMessage);
    QString why;
    if (!AtomicFileWriter::writeWhole(target, bytes, &why)) {
        if (noteCopied)
            // file-door: the note this function copied there a moment ago (the name was free)
            QFile::remove(notePath);
        failPhoto(errorMessage, why);
        return false;
    }
    if (voiceWritten)
        *voiceWritten = noteCopied;
    return true;
}
