#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A small INI document that keeps what QSettings loses: the file's order of
// groups and keys, its comments and blank lines, and UTF-8 text as it is.
//
// Syntax understood:
//   [group]            a group header; keys before the first header belong to
//                      the unnamed group ""
//   key=value          key and value are trimmed; a value wrapped in double
//                      quotes keeps its inner blanks and understands \" \\ \n \r
//   ; comment, # comment, blank lines and lines without "=" are kept verbatim
//                      and otherwise ignored
// A group may appear more than once; its keys are looked up across all its
// sections. Group and key names match exactly first, then regardless of case
// (camera-made files are not consistent about case). The first occurrence
// of a key wins.
class IniFile
{
public:
    // Files larger than this are not configuration files; they are refused
    // instead of being read whole from a (possibly slow) camera drive.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // Reads the file. A missing file gives an empty document and true; an
    // unreadable or oversized file gives an empty document, false and a message.
    bool load(const QString &path, QString *errorMessage = nullptr);
    void parse(const QByteArray &data);
    void clear();

    QByteArray serialize() const;
    // Writes the whole document beside the target and renames it over the
    // target only when complete.
    bool save(const QString &path, QString *errorMessage = nullptr) const;

    // Names of the named groups, in file order, each once.
    QStringList groups() const;
    bool contains(const QString &group, const QString &key) const;
    QString value(const QString &group, const QString &key,
                  const QString &defaultValue = QString()) const;
    // Replaces the first occurrence of the key, or appends the key to its
    // group (the group is appended to the document when it is new).
    void setValue(const QString &group, const QString &key, const QString &value);

private:
    struct Line
    {
        enum Kind { Verbatim, Entry };
        Kind kind = Verbatim;
        QString text;   // the line as read (Verbatim, unchanged Entry)
        QString key;
        QString value;
        bool modified = false;
    };
    struct Section
    {
        QString name;        // "" for the lines before the first header
        QString headerText;  // the header line as read
        QVector<Line> lines;
    };

    const Line *findEntry(const QString &group, const QString &key) const;
    Line *findEntry(const QString &group, const QString &key);
    QVector<int> sectionsOf(const QString &group) const;

    static QString decodeValue(const QString &raw);
    static QString encodeValue(const QString &value);

    QVector<Section> m_sections;
    bool m_hasBom = false;
    bool m_crlf = false;
};
