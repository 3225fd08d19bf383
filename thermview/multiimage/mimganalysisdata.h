#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// A multi-image analysis file in memory: which images belong to it, in
// which order, with its note. The file is UTF-8 JSON, one object with the
// keys "fileName" (the file's bare name), "fileNum", "sortType" (0 by
// name, 1 by date), "firstImgPTime", "lastImgPTime" ("yyyy-MM-dd hh:mm"),
// "note" and "filePaths" (full paths, in the current order).
//
// openFile() and saveFile() remember the path actually opened or saved;
// a later save goes there, never to a path taken from a file's content.
class MImgAnalysisData : public QObject
{
    Q_OBJECT

public:
    // What the file holds, as a value that may be read on any thread.
    struct Fields
    {
        QString fileName;
        int fileNum = 0;
        int sortType = 1;
        QString firstImgPTime;
        QString lastImgPTime;
        QString note;
        QStringList filePaths;
    };

    explicit MImgAnalysisData(QObject *parent = nullptr);
    ~MImgAnalysisData() override;

    void setFileName(const QString &fileName) { m_fields.fileName = fileName; }
    void setFileNum(int fileNum) { m_fields.fileNum = fileNum; }
    void setSortType(int sortType) { m_fields.sortType = sortType; }
    void setFirstImgPTime(const QString &time) { m_fields.firstImgPTime = time; }
    void setLastImgPTime(const QString &time) { m_fields.lastImgPTime = time; }
    void setNote(const QString &note) { m_fields.note = note; }
    void addFilePath(const QString &path) { m_fields.filePaths.append(path); }
    void clearFilePaths() { m_fields.filePaths.clear(); }

    QString fileName() const { return m_fields.fileName; }
    int fileNum() const { return m_fields.fileNum; }
    int sortType() const { return m_fields.sortType; }
    QString firstImgPTime() const { return m_fields.firstImgPTime; }
    QString lastImgPTime() const { return m_fields.lastImgPTime; }
    QString note() const { return m_fields.note; }
    QStringList filePaths() const { return m_fields.filePaths; }
    // The path last opened or saved; empty for an analysis never saved.
    QString filePath() const { return m_filePath; }

    void write(QJsonObject &object) const;
    // fileName, fileNum and sortType go back to their defaults; then each
    // key is taken only when present with the expected JSON type, so a
    // missing key keeps the field as it was.
    void read(const QJsonObject &object);

    // Reads the analysis file at path. A file that cannot be read or is not
    // a JSON object is refused with a message for the user and changes
    // nothing.
    bool openFile(const QString &path, QString *errorMessage = nullptr);
    // openFile in two halves: the fields of the file at path read (as read()
    // takes them into a new record) on any thread, false with the message
    // when it is no analysis file; then taken in as read from path.
    static bool readFileFields(const QString &path, Fields *fields, QString *errorMessage = nullptr);
    void takeFileFields(const QString &path, const Fields &fields);
    // Sets fileName to the bare name of path and writes the whole file
    // through the atomic writer; on failure the old file stays as it was
    // and the message says why. A file at path that is not the analysis'
    // own (the one it was opened from or last saved to) goes to the trash
    // as it is replaced; where there is no trash, it is replaced for good.
    bool saveFile(const QString &path, QString *errorMessage = nullptr);
    // The JSON text of the analysis (indented form).
    QByteArray toJsonText() const;
    // The object of a JSON text, or false when it is none.
    static bool parseText(const QByteArray &text, QJsonObject *object);

    static QString notAnalysisFileMessage();

private:
    static void readFields(const QJsonObject &object, Fields *fields);

    Fields m_fields;
    QString m_filePath;
};
