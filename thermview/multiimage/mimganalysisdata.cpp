/*
 * Turns an analysis into a JSON object and back, and ties it to one path on disk. Reading goes
 * from readFileFields() through parseText() to readFields(), which fills a record of the caller's;
 * takeFileFields() then installs that record together with its path. Saving goes the other way,
 * from write() through toJsonText() to the atomic writer. m_filePath changes only in
 * takeFileFields() and after a successful write, and saveFile() compares it with the target to
 * tell the analysis' own file from a foreign one.
 */
#include "mimganalysisdata.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "filedoor.h"

#include <readtextcap.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <kivlog.h>

#include <memory>

namespace {

// Analysis files hold a few paths; anything far larger is not one.
constexpr qint64 MaxAnalysisFileSize = 16 * 1024 * 1024;

} // namespace

MImgAnalysisData::MImgAnalysisData(QObject *parent)
    : QObject(parent)
{
}

MImgAnalysisData::~MImgAnalysisData() = default;

QString MImgAnalysisData::notAnalysisFileMessage()
{
    return tr("不是有效的多图分析文件");
}

// Uses the same seven keys that readFields() looks for; a key renamed on one side only would be
// dropped at the next read. fileNum goes out as stored and is not counted from filePaths.
void MImgAnalysisData::write(QJsonObject &object) const
{
    object[QStringLiteral("fileName")] = m_fields.fileName;
    object[QStringLiteral("fileNum")] = m_fields.fileNum;
    object[QStringLiteral("sortType")] = m_fields.sortType;
    object[QStringLiteral("firstImgPTime")] = m_fields.firstImgPTime;
    object[QStringLiteral("lastImgPTime")] = m_fields.lastImgPTime;
    object[QStringLiteral("note")] = m_fields.note;
    QJsonArray paths;
    for (const QString &path : m_fields.filePaths)
        paths.append(path);
    object[QStringLiteral("filePaths")] = paths;
}

void MImgAnalysisData::read(const QJsonObject &object)
{
    readFields(object, &m_fields);
}

void MImgAnalysisData::readFields(const QJsonObject &object, Fields *fields)
{
    fields->fileName.clear();
    fields->fileNum = 0;
    fields->sortType = 1;
    const auto text = [&object](const char *key, QString *field) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isString())
            *field = v.toString();
    };
    const auto number = [&object](const char *key, int *field) {
        const QJsonValue v = object.value(QLatin1String(key));
        // JSON has one number type, so isDouble() holds for whole numbers too. toInt() gives 0 for
        // a number that is not whole: a sortType of 1.5 ends as 0, not as the default 1.
        if (v.isDouble())
            *field = v.toInt();
    };
    text("fileName", &fields->fileName);
    text("firstImgPTime", &fields->firstImgPTime);
    text("lastImgPTime", &fields->lastImgPTime);
    text("note", &fields->note);
    fields->note = ReadTextCap::cap(fields->note, "note");
    number("fileNum", &fields->fileNum);
    number("sortType", &fields->sortType);
    const QJsonValue paths = object.value(QLatin1String("filePaths"));
    if (paths.isArray()) {
        // An array replaces the list instead of adding to it. An element that is not a string
        // becomes an empty path, so the number of entries stays that of the array.
        fields->filePaths.clear();
        for (const QJsonValue &path : paths.toArray())
            fields->filePaths.append(path.toString());
    }
}

bool MImgAnalysisData::parseText(const QByteArray &text, QJsonObject *object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // A text such as [1, 2] parses without error but is no object. On false the caller's object is
    // left untouched.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *object = doc.object();
    return true;
}

bool MImgAnalysisData::openFile(const QString &path, QString *errorMessage)
{
    Fields fields = m_fields;
    if (!readFileFields(path, &fields, errorMessage))
        return false;
    takeFileFields(path, fields);
    return true;
}

bool MImgAnalysisData::readFileFields(const QString &path, Fields *fields, QString *errorMessage)
{
    // only a regular file: a FIFO would block open() for ever
    QFile file;
    if (!FileDoor::openRegular(file, path)) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotOpen(path);
        return false;
    }
    QJsonObject object;
    // The size is tested before readAll(), so an oversized file is not loaded into memory; exactly
    // 16777216 bytes still pass.
    if (file.size() > MaxAnalysisFileSize || !parseText(file.readAll(), &object)) {
        if (errorMessage)
            *errorMessage = notAnalysisFileMessage();
        return false;
    }
    readFields(object, fields);
    return true;
}

void MImgAnalysisData::takeFileFields(const QString &path, const Fields &fields)
{
    m_fields = fields;
    m_filePath = path;
}

QByteArray MImgAnalysisData::toJsonText() const
{
    QJsonObject object;
    write(object);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool MImgAnalysisData::saveFile(const QString &path, QString *errorMessage)
{
    // The name is part of the text written, so it has to change before toJsonText(); the old one
    // is kept to be put back if the write fails.
    const QString previous = m_fields.fileName;
    m_fields.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QString why;
    bool written = false;
    {
        // another file than the analysis' own is the user's: kept in the trash
        const bool ownFile = !m_filePath.isEmpty()
                             && QFileInfo(m_filePath).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
        // QFileInfo::exists() follows links and is false for one whose target is missing, so the
        // link itself is asked about as well.
        const bool replacing = QFileInfo::exists(path) || FileDoor::isLink(path);
        // Made only for a foreign file that is being replaced, and alive until the end of this
        // block, so it spans the write.
        std::unique_ptr<AtomicFileWriter::Replacement> replacement;
        if (!ownFile && replacing)
            replacement = std::make_unique<AtomicFileWriter::Replacement>(path, QString(), FileDoor::canTrash(path));
        written = AtomicFileWriter::writeWhole(path, toJsonText(), &why);
    }
    if (!written) {
        qCDebug(KivLog::multiImage) << "analysis file not written:" << path << why;
        m_fields.fileName = previous;
        if (errorMessage)
            *errorMessage = CameraFileError::cannotWrite();
        return false;
    }
    m_filePath = path;
    return true;
}
