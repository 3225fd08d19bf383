/*
 * Holds an INI file as sections of lines, so that values can be read and changed while the other
 * lines keep their text. load passes the bytes to parse, which sorts lines into entries and plain
 * text; value, contains and setValue look entries up through findEntry, and save writes what
 * serialize builds. Section 0 stands for the lines before the first header. A line is rebuilt from
 * its key and value only when setValue has marked it modified.
 */
#include "inifile.h"

#include "filedoor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include "atomicfilewriter.h"

namespace {

const char Utf8Bom[] = "\xEF\xBB\xBF";

bool isHeader(const QString &trimmed)
{
    return trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('['))
           && trimmed.endsWith(QLatin1Char(']'));
}

bool isComment(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

} // namespace

// A missing file counts as an empty document and succeeds. The old content is cleared first, so
// after a failure the document is empty too.
bool IniFile::load(const QString &path, QString *errorMessage)
{
    clear();
    QFileInfo info(path);
    if (!info.exists())
        return true;
    if (info.size() > MaxFileSize) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1 is too large for a settings file (%2 bytes)")
                                .arg(QDir::toNativeSeparators(path))
                                .arg(info.size());
        return false;
    }
    QFile file;
    if (!FileDoor::openRegular(file, path)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot read %1: %2")
                                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The size was checked above, but a file can grow in between; never read
    // more than the limit.
    const QByteArray data = file.read(MaxFileSize + 1);
    // The read asks for one byte past the limit: a file of exactly MaxFileSize passes, while a
    // longer one shows itself by that extra byte.
    if (data.size() > MaxFileSize) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1 is too large for a settings file")
                                .arg(QDir::toNativeSeparators(path));
        return false;
    }
    parse(data);
    return true;
}

// Leaves one section, not none: parse appends lines to the last section, serialize writes section
// 0 without a header and groups skips it.
void IniFile::clear()
{
    m_sections.clear();
    m_sections.append(Section());
    m_hasBom = false;
    m_crlf = false;
}

void IniFile::parse(const QByteArray &data)
{
    clear();
    QByteArray bytes = data;
    if (bytes.startsWith(Utf8Bom)) {
        m_hasBom = true;
        bytes.remove(0, 3);
    }
    // One CRLF anywhere decides for the whole document, as serialize ends every line the same way.
    m_crlf = bytes.contains("\r\n");

    const QString text = QString::fromUtf8(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a=1\n" splits into "a=1" and an empty string. As serialize ends each line itself, keeping
    // that empty string would add a blank line at every save.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the newline that ends the last line

    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (isHeader(trimmed)) {
            Section section;
            // "[ Main ]" gets the name "Main" for lookups, while headerText keeps the line as
            // typed for writing back.
            section.name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            section.headerText = line;
            m_sections.append(section);
            continue;
        }
        Line entry;
        entry.text = line;
        const int eq = line.indexOf(QLatin1Char('='));
        // Only the first "=" splits, so "a=b=c" is key "a" with value "b=c". A line starting with
        // "=" fails here, and " =x" fails at the empty key below; both stay plain text.
        if (!trimmed.isEmpty() && !isComment(trimmed) && eq > 0) {
            const QString key = line.left(eq).trimmed();
            if (!key.isEmpty()) {
                entry.kind = Line::Entry;
                entry.key = key;
                entry.value = decodeValue(line.mid(eq + 1));
            }
        }
        m_sections.last().lines.append(entry);
    }
}

QByteArray IniFile::serialize() const
{
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (int s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections.at(s);
        // A section added by setValue has no headerText, so its header is made from the name.
        if (s > 0)
            out += (section.headerText.isEmpty() ? QLatin1Char('[') + section.name + QLatin1Char(']')
                                                 : section.headerText)
                   + eol;
        for (const Line &line : section.lines) {
            // A modified entry loses its old spacing: "size = 3" set to 4 is written as "size=4".
            if (line.kind == Line::Entry && line.modified)
                out += line.key + QLatin1Char('=') + encodeValue(line.value) + eol;
            else
                out += line.text + eol;
        }
    }
    QByteArray bytes = out.toUtf8();
    if (m_hasBom)
        bytes.prepend(Utf8Bom);
    return bytes;
}

bool IniFile::save(const QString &path, QString *errorMessage) const
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot create the folder %1")
                                .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    QString why;
    if (!AtomicFileWriter::writeWhole(path, serialize(), &why)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    return true;
}

QStringList IniFile::groups() const
{
    QStringList names;
    for (int s = 1; s < m_sections.size(); ++s) {
        if (!names.contains(m_sections.at(s).name))
            names.append(m_sections.at(s).name);
    }
    return names;
}

// Exact names win over names differing in case. With [Main] and [main] in the file, "main" gives
// only the second, but "MAIN" gives both, in file order. A repeated group gives all its sections.
QVector<int> IniFile::sectionsOf(const QString &group) const
{
    QVector<int> exact;
    QVector<int> folded;
    for (int s = 0; s < m_sections.size(); ++s) {
        const QString &name = m_sections.at(s).name;
        if (name == group)
            exact.append(s);
        else if (name.compare(group, Qt::CaseInsensitive) == 0)
            folded.append(s);
    }
    return exact.isEmpty() ? folded : exact;
}

const IniFile::Line *IniFile::findEntry(const QString &group, const QString &key) const
{
    const QVector<int> sections = sectionsOf(group);
    // The exact pass covers all the sections before case is ignored, so an exact key in a later
    // section beats a near match in an earlier one. Within a pass the first entry wins.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int s : sections) {
            for (const Line &line : m_sections.at(s).lines) {
                if (line.kind == Line::Entry && line.key.compare(key, cs) == 0)
                    return &line;
            }
        }
    }
    return nullptr;
}

IniFile::Line *IniFile::findEntry(const QString &group, const QString &key)
{
    return const_cast<Line *>(static_cast<const IniFile *>(this)->findEntry(group, key));
}

bool IniFile::contains(const QString &group, const QString &key) const
{
    return findEntry(group, key) != nullptr;
}

QString IniFile::value(const QString &group, const QString &key, const QString &defaultValue) const
{
    const Line *line = findEntry(group, key);
    return line ? line->value : defaultValue;
}

void IniFile::setValue(const QString &group, const QString &key, const QString &value)
{
    if (m_sections.isEmpty())
        clear();
    // The entry found keeps its own spelling of the key. An equal value leaves it unmodified, so
    // its text is written back untouched.
    if (Line *line = findEntry(group, key)) {
        if (line->value != value) {
            line->value = value;
            line->modified = true;
        }
        return;
    }

    Line entry;
    entry.kind = Line::Entry;
    entry.key = key.trimmed();
    entry.value = value;
    entry.modified = true;

    const QVector<int> sections = sectionsOf(group);
    if (!sections.isEmpty()) {
        // After the group's last entry, so that blank lines and comments that
        // introduce the next group stay in front of it.
        QVector<Line> &lines = m_sections[sections.first()].lines;
        // With "a=1", "b=2", a blank line and a comment, at goes from 4 down to 2 and the new
        // entry follows "b=2". Without any entry it would reach 0, and the end is used instead.
        int at = lines.size();
        while (at > 0 && lines.at(at - 1).kind != Line::Entry)
            --at;
        if (at == 0)
            at = lines.size();
        lines.insert(at, entry);
        return;
    }

    Section section;
    section.name = group;
    section.lines.append(entry);
    // Keep one blank line between groups when the document has content.
    QVector<Line> &tail = m_sections.last().lines;
    const bool hasContent = m_sections.size() > 1 || !tail.isEmpty();
    const bool endsBlank = !tail.isEmpty() && tail.last().kind == Line::Verbatim
                           && tail.last().text.trimmed().isEmpty();
    // The blank line belongs to the section before, since a header is written ahead of its own
    // lines. It is added before m_sections grows, because growing may move the sections and leave
    // tail dangling.
    if (hasContent && !endsBlank)
        tail.append(Line());
    m_sections.append(section);
}

// Without quotes at both ends a value is only trimmed and its backslashes are plain text, so
// C:\new stays as it is. Escapes count only inside quotes, and an unknown one such as \t keeps its
// backslash.
QString IniFile::decodeValue(const QString &raw)
{
    const QString value = raw.trimmed();
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    QString out;
    out.reserve(value.size() - 2);
    for (int i = 1; i < value.size() - 1; ++i) {
        const QChar c = value.at(i);
        // The bound keeps the closing quote out of an escape: in "a\" the backslash has only that
        // quote after it and is taken literally.
        if (c == QLatin1Char('\\') && i + 1 < value.size() - 1) {
            const QChar next = value.at(i + 1);
            if (next == QLatin1Char('\\') || next == QLatin1Char('"')) {
                out += next;
                ++i;
                continue;
            }
            if (next == QLatin1Char('n') || next == QLatin1Char('r')) {
                out += next == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\r');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString IniFile::encodeValue(const QString &value)
{
    // Quotes go only where decodeValue would otherwise change the value: outer spaces would be
    // trimmed, a leading quote could be taken for an opening one, and a line break would split the
    // line. A backslash alone needs none.
    const bool needsQuotes = value != value.trimmed() || value.startsWith(QLatin1Char('"'))
                             || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return value;
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    out += QLatin1Char('"');
    return out;
}
