#include "kivdevicetable.h"

#include "filedoor.h"
#include "kivcatalogue.h"
#include "kivdevtype.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <iterator>
#include <memory>

namespace {

// A data file larger than this is not an identification table.
constexpr qint64 kMaxFileBytes = 256 * 1024;

const char kFileName[] = "kivdevices.ini";

// The placeholder vendor identifiers of the built-in table.
constexpr quint16 kBuiltInVendorA = 0xFFF0;
constexpr quint16 kBuiltInVendorB = 0xFFF1;

const char *linkKey(KivLiveLink link)
{
    switch (link) {
    case KivLiveLink::VideoClass:
        return "video";
    case KivLiveLink::UsbBulk:
        return "bulk";
    case KivLiveLink::Adb:
        return "adb";
    case KivLiveLink::None:
        break;
    }
    return "none";
}

const char *vendorKey(KivVendor vendor)
{
    switch (vendor) {
    case KivVendor::A:
        return "A";
    case KivVendor::B:
        return "B";
    case KivVendor::None:
        break;
    }
    return "-";
}

QString hex4(quint16 value, bool upper)
{
    QString text = QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
    return upper ? text.toUpper() : text;
}

bool parseHex4(const QString &text, quint16 *out)
{
    if (text.size() != 4)
        return false;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return false;
    *out = quint16(value);
    return true;
}

bool parseBool(const QString &text, bool *out)
{
    const QString t = text.toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("1")) {
        *out = true;
        return true;
    }
    if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0")) {
        *out = false;
        return true;
    }
    return false;
}

bool parseLink(const QString &text, KivLiveLink *out)
{
    const QString t = text.toLower();
    if (t == QLatin1String("video"))
        *out = KivLiveLink::VideoClass;
    else if (t == QLatin1String("bulk"))
        *out = KivLiveLink::UsbBulk;
    else if (t == QLatin1String("adb"))
        *out = KivLiveLink::Adb;
    else if (t == QLatin1String("none"))
        *out = KivLiveLink::None;
    else
        return false;
    return true;
}

bool isCatalogueType(int type)
{
    return type == KivUnknown || KivCatalogue::deviceInfo(type) != nullptr;
}

// Lower-cased disk product text without blanks, padding underscores and a
// leading "prod_".
QString normaliseProduct(const QString &text)
{
    QString t = text.trimmed().toLower();
    while (t.endsWith(QLatin1Char('_')))
        t.chop(1);
    if (t.startsWith(QLatin1String("prod_")))
        t.remove(0, 5);
    return t;
}

struct CurrentTable
{
    QMutex mutex;
    std::shared_ptr<const KivDeviceTable> table;
};

CurrentTable &currentTable()
{
    static CurrentTable holder;
    return holder;
}

} // namespace

bool operator==(const KivDeviceRow &a, const KivDeviceRow &b)
{
    return a.modelName == b.modelName && a.devType == b.devType && a.liveLink == b.liveLink
        && a.vendor == b.vendor && a.productId == b.productId && a.diskProduct == b.diskProduct
        && a.liveEventOnlyWhenConnectable == b.liveEventOnlyWhenConnectable;
}

bool KivDeviceTable::operator==(const KivDeviceTable &other) const
{
    return m_hasVendorA == other.m_hasVendorA && m_hasVendorB == other.m_hasVendorB
        && m_vendorA == other.m_vendorA && m_vendorB == other.m_vendorB && m_rows == other.m_rows;
}

KivDeviceTable KivDeviceTable::builtIn()
{
    KivDeviceTable t;
    t.m_vendorA = kBuiltInVendorA;
    t.m_vendorB = kBuiltInVendorB;
    t.m_hasVendorA = true;
    t.m_hasVendorB = true;
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        KivDeviceRow row;
        row.modelName = QString::fromLatin1(info.fileName);
        row.devType = info.type;
        row.liveLink = info.usb.link;
        row.vendor = info.usb.vendor;
        row.productId = info.usb.vendor == KivVendor::None ? 0 : info.usb.product;
        row.diskProduct = QString::fromLatin1(info.usb.diskProduct);
        row.liveEventOnlyWhenConnectable = info.usb.liveEventOnlyWhenConnectable;
        t.m_rows.append(row);
    }
    for (const KivCatalogue::DriveOnly &drive : KivCatalogue::kDrivesOnly) {
        KivDeviceRow row;
        row.modelName = QString::fromLatin1(drive.modelName);
        row.diskProduct = QString::fromLatin1(drive.diskProduct);
        t.m_rows.append(row);
    }
    return t;
}

QByteArray KivDeviceTable::builtInIniText()
{
    QByteArray text =
        "; Identification table of the supported cameras.\n"
        ";\n"
        "; The program reads this file from its own folder at start. Hot-plug\n"
        "; detection, the live page and the camera-drive list recognise a camera by\n"
        "; the USB identifiers and disk product strings below. The build writes it\n"
        "; from the program's device catalogue; edit the copy beside the program.\n"
        "; A model the file does not name keeps the program's built-in row, and a\n"
        "; file that cannot be read leaves the built-in table in force.\n"
        ";\n"
        "; Vendor and product identifiers are four hexadecimal digits, as they appear\n"
        "; in USB device paths (\"USB#VID_xxxx&PID_yyyy\") and in the output of \"lsusb\"\n"
        "; (\"ID xxxx:yyyy\").\n"
        ";\n"
        "; >>> PLACEHOLDERS <<<\n"
        "; Every identifier marked PLACEHOLDER is NOT a real camera's identifier.\n"
        "; Replace it with the identifier of your camera before relying on hot-plug\n"
        "; detection or the live page. The other disk product strings are the real\n"
        "; ones.\n"
        ";\n"
        "; Format: one [section] per camera model, named by its model name, in the\n"
        "; order in which the models are tried; the [vendors] section names the\n"
        "; family's two USB vendors A and B. Keys of a model:\n"
        ";   type     camera model number; -1 for a drive that is not analysed\n"
        ";   link     video (USB video class), bulk (USB bulk link), adb, or none\n"
        ";   vendor   A, B, or - (no live USB link)\n"
        ";   product  product identifier (four hexadecimal digits)\n"
        ";   disk     product string of the camera's USB disk (may be empty)\n"
        ";   liveEventOnlyWhenConnectable\n"
        ";            true: plugging the camera switches to the live page only while\n"
        ";            the live page is free to connect\n"
        "; Lines starting with \";\" or \"#\" are comments.\n"
        "\n"
        "[vendors]\n"
        "; PLACEHOLDER\n";
    text += "A=" + hex4(kBuiltInVendorA, true).toLatin1() + "\n; PLACEHOLDER\nB="
        + hex4(kBuiltInVendorB, true).toLatin1() + "\n";

    auto section = [&text](const char *model, int type, KivLiveLink link, KivVendor vendor, quint16 product,
                           const char *disk, bool diskPlaceholder, bool onlyWhenConnectable) {
        text += "\n[" + QByteArray(model) + "]\n";
        text += "type=" + QByteArray::number(type) + "\n";
        text += "link=" + QByteArray(linkKey(link)) + "\n";
        text += "vendor=" + QByteArray(vendorKey(vendor)) + "\n";
        if (vendor != KivVendor::None)
            text += "; PLACEHOLDER\nproduct=" + hex4(product, true).toLatin1() + "\n";
        if (diskPlaceholder)
            text += "; PLACEHOLDER\n";
        text += "disk=" + QByteArray(disk) + "\n";
        if (vendor != KivVendor::None)
            text += QByteArray("liveEventOnlyWhenConnectable=") + (onlyWhenConnectable ? "true" : "false") + "\n";
    };
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        section(info.fileName, info.type, info.usb.link, info.usb.vendor, info.usb.product, info.usb.diskProduct,
                info.usb.diskPlaceholder, info.usb.liveEventOnlyWhenConnectable);
    }
    if (std::size(KivCatalogue::kDrivesOnly) > 0)
        text += "\n; Drives that are no camera model: their files are not analysed.";
    for (const KivCatalogue::DriveOnly &drive : KivCatalogue::kDrivesOnly)
        section(drive.modelName, -1, KivLiveLink::None, KivVendor::None, 0, drive.diskProduct, false, false);
    return text;
}

KivDeviceTable KivDeviceTable::completedWith(const KivDeviceTable &fallback) const
{
    KivDeviceTable result = *this;
    if (!result.m_hasVendorA && fallback.m_hasVendorA) {
        result.m_vendorA = fallback.m_vendorA;
        result.m_hasVendorA = true;
    }
    if (!result.m_hasVendorB && fallback.m_hasVendorB) {
        result.m_vendorB = fallback.m_vendorB;
        result.m_hasVendorB = true;
    }
    for (const KivDeviceRow &row : fallback.m_rows) {
        if (rowForModel(row.modelName) || rowForType(row.devType))
            continue;
        result.m_rows.append(row);
    }
    return result;
}

bool KivDeviceTable::loadFromFile(const QString &path, QString *errorMessage)
{
    auto fail = [&](const QString &why) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return fail(file.errorString());
    if (file.size() > kMaxFileBytes)
        return fail(QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes));
    const QByteArray data = file.read(kMaxFileBytes + 1);
    if (data.size() > kMaxFileBytes)
        return fail(QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes));
    QString why;
    if (!loadFromData(data, &why))
        return fail(why);
    return true;
}

bool KivDeviceTable::loadFromData(const QByteArray &iniText, QString *errorMessage)
{
    KivDeviceTable parsed;
    int lineNo = 0;
    auto fail = [&](const QString &why) {
        if (errorMessage)
            *errorMessage = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        return false;
    };

    enum class Section { None, Vendors, Row };
    Section section = Section::None;
    KivDeviceRow *row = nullptr;
    QHash<QString, bool> seenSections;
    QHash<QString, bool> seenKeys;
    // Rows need their type and link; remember which were given.
    QVector<int> rowFirstLine;
    QVector<bool> rowHasType;
    QVector<bool> rowHasLink;

    const QStringList lines = QString::fromUtf8(iniText).split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        ++lineNo;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return fail(QStringLiteral("section header without \"]\""));
            const QString name = line.mid(1, line.size() - 2).trimmed();
            if (name.isEmpty())
                return fail(QStringLiteral("empty section name"));
            if (seenSections.contains(name.toLower()))
                return fail(QStringLiteral("section [%1] appears twice").arg(name));
            seenSections.insert(name.toLower(), true);
            seenKeys.clear();
            if (name.compare(QLatin1String("vendors"), Qt::CaseInsensitive) == 0) {
                section = Section::Vendors;
                row = nullptr;
            } else {
                section = Section::Row;
                KivDeviceRow fresh;
                fresh.modelName = name;
                parsed.m_rows.append(fresh);
                row = &parsed.m_rows.last();
                rowFirstLine.append(lineNo);
                rowHasType.append(false);
                rowHasLink.append(false);
            }
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return fail(QStringLiteral("expected key=value"));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (section == Section::None)
            return fail(QStringLiteral("key \"%1\" outside a section").arg(key));
        if (seenKeys.contains(key))
            return fail(QStringLiteral("key \"%1\" given twice").arg(key));
        seenKeys.insert(key, true);

        if (section == Section::Vendors) {
            quint16 id = 0;
            if (!parseHex4(value, &id))
                return fail(QStringLiteral("vendor identifier \"%1\" is not four hexadecimal digits").arg(value));
            if (key == QLatin1String("A")) {
                parsed.m_vendorA = id;
                parsed.m_hasVendorA = true;
            } else if (key == QLatin1String("B")) {
                parsed.m_vendorB = id;
                parsed.m_hasVendorB = true;
            } else {
                return fail(QStringLiteral("unknown vendor \"%1\" (A or B)").arg(key));
            }
            continue;
        }

        if (key == QLatin1String("type")) {
            bool ok = false;
            const int type = value.toInt(&ok);
            if (!ok || !isCatalogueType(type))
                return fail(QStringLiteral("unknown camera type \"%1\"").arg(value));
            row->devType = type;
            rowHasType.last() = true;
        } else if (key == QLatin1String("link")) {
            if (!parseLink(value, &row->liveLink))
                return fail(QStringLiteral("link \"%1\" is not video, bulk, adb or none").arg(value));
            rowHasLink.last() = true;
        } else if (key == QLatin1String("vendor")) {
            if (value == QLatin1String("A"))
                row->vendor = KivVendor::A;
            else if (value == QLatin1String("B"))
                row->vendor = KivVendor::B;
            else if (value == QLatin1String("-") || value.isEmpty())
                row->vendor = KivVendor::None;
            else
                return fail(QStringLiteral("vendor \"%1\" is not A, B or -").arg(value));
        } else if (key == QLatin1String("product")) {
            if (!parseHex4(value, &row->productId))
                return fail(QStringLiteral("product identifier \"%1\" is not four hexadecimal digits").arg(value));
        } else if (key == QLatin1String("disk")) {
            row->diskProduct = value;
        } else if (key == QLatin1String("liveEventOnlyWhenConnectable")) {
            if (!parseBool(value, &row->liveEventOnlyWhenConnectable))
                return fail(QStringLiteral("\"%1\" is not true or false").arg(value));
        } else {
            return fail(QStringLiteral("unknown key \"%1\"").arg(key));
        }
    }

    // Whole-table checks, reported at the row's section line.
    QHash<int, bool> seenTypes;
    for (int i = 0; i < parsed.m_rows.size(); ++i) {
        const KivDeviceRow &r = parsed.m_rows.at(i);
        lineNo = rowFirstLine.at(i);
        if (!rowHasType.at(i))
            return fail(QStringLiteral("[%1] has no type").arg(r.modelName));
        if (!rowHasLink.at(i))
            return fail(QStringLiteral("[%1] has no link").arg(r.modelName));
        if (r.devType >= 0) {
            if (seenTypes.contains(r.devType))
                return fail(QStringLiteral("type %1 appears in two rows").arg(r.devType));
            seenTypes.insert(r.devType, true);
        }
        const bool usbLink = r.liveLink == KivLiveLink::VideoClass || r.liveLink == KivLiveLink::UsbBulk;
        if (usbLink && r.vendor == KivVendor::None)
            return fail(QStringLiteral("[%1] has a USB live link but no vendor").arg(r.modelName));
        if (r.vendor != KivVendor::None && !parsed.hasVendor(r.vendor))
            return fail(QStringLiteral("[%1] names a vendor missing from [vendors]").arg(r.modelName));
        if (usbLink && r.devType < 0)
            return fail(QStringLiteral("[%1] has a live link but no camera type").arg(r.modelName));
    }

    *this = parsed;
    return true;
}

QString KivDeviceTable::defaultFilePath()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kFileName);
}

KivDeviceTable KivDeviceTable::current()
{
    CurrentTable &holder = currentTable();
    QMutexLocker lock(&holder.mutex);
    if (!holder.table) {
        KivDeviceTable table = builtIn();
        const QString path = defaultFilePath();
        QString why;
        if (path.isEmpty())
            qWarning() << "kivdevices: no application folder; using the built-in identification table";
        else if (!table.loadFromFile(path, &why))
            qWarning().noquote() << "kivdevices:" << why << "- using the built-in identification table";
        else
            table = table.completedWith(builtIn());
        holder.table = std::make_shared<const KivDeviceTable>(table);
    }
    return *holder.table;
}

void KivDeviceTable::setCurrent(const KivDeviceTable &table)
{
    CurrentTable &holder = currentTable();
    auto replacement = std::make_shared<const KivDeviceTable>(table);
    QMutexLocker lock(&holder.mutex);
    holder.table = replacement;
}

bool KivDeviceTable::hasVendor(KivVendor vendor) const
{
    switch (vendor) {
    case KivVendor::A:
        return m_hasVendorA;
    case KivVendor::B:
        return m_hasVendorB;
    case KivVendor::None:
        break;
    }
    return false;
}

quint16 KivDeviceTable::vendorId(KivVendor vendor) const
{
    switch (vendor) {
    case KivVendor::A:
        return m_hasVendorA ? m_vendorA : 0;
    case KivVendor::B:
        return m_hasVendorB ? m_vendorB : 0;
    case KivVendor::None:
        break;
    }
    return 0;
}

const KivDeviceRow *KivDeviceTable::rowForModel(const QString &modelName) const
{
    for (const KivDeviceRow &row : m_rows) {
        if (row.modelName == modelName)
            return &row;
    }
    return nullptr;
}

const KivDeviceRow *KivDeviceTable::rowForType(int devType) const
{
    if (devType < 0)
        return nullptr;
    for (const KivDeviceRow &row : m_rows) {
        if (row.devType == devType)
            return &row;
    }
    return nullptr;
}

const KivDeviceRow *KivDeviceTable::rowForUsbIds(quint16 vendorId, quint16 productId) const
{
    for (const KivDeviceRow &row : m_rows) {
        if (row.vendor != KivVendor::None && hasVendor(row.vendor)
            && this->vendorId(row.vendor) == vendorId && row.productId == productId)
            return &row;
    }
    return nullptr;
}

const KivDeviceRow *KivDeviceTable::rowForDiskProduct(const QString &productText) const
{
    const QString text = normaliseProduct(productText);
    if (text.isEmpty())
        return nullptr;
    // Exact product first, so that no model name that is a prefix of another
    // can take its place; then a whole disk path holding "prod_<product>".
    for (const KivDeviceRow &row : m_rows) {
        const QString key = normaliseProduct(row.diskProduct);
        if (!key.isEmpty() && text == key)
            return &row;
    }
    for (const KivDeviceRow &row : m_rows) {
        const QString key = normaliseProduct(row.diskProduct);
        if (key.isEmpty())
            continue;
        const QString needle = QLatin1String("prod_") + key;
        int from = 0;
        while ((from = text.indexOf(needle, from)) >= 0) {
            const int end = from + needle.size();
            // The product must end there: end of text, "&", "#", "\\", "/" or
            // the padding underscores of a disk path.
            if (end == text.size() || !text.at(end).isLetterOrNumber())
                return &row;
            from = end;
        }
    }
    return nullptr;
}

int KivDeviceTable::typeForDiskProduct(const QString &productText) const
{
    const KivDeviceRow *row = rowForDiskProduct(productText);
    return row ? row->devType : -1;
}

QString KivDeviceTable::vendorPathFragment(KivVendor vendor) const
{
    if (!hasVendor(vendor))
        return QString();
    return QLatin1String("USB#VID_") + hex4(vendorId(vendor), true);
}

QString KivDeviceTable::productPathFragment(const KivDeviceRow &row) const
{
    if (row.vendor == KivVendor::None)
        return QString();
    return QLatin1String("PID_") + hex4(row.productId, true);
}

QString KivDeviceTable::videoPathVendorFragment(KivVendor vendor) const
{
    if (!hasVendor(vendor))
        return QString();
    return hex4(vendorId(vendor), false);
}

QString KivDeviceTable::videoPathProductFragment(const KivDeviceRow &row) const
{
    if (row.vendor == KivVendor::None)
        return QString();
    return hex4(row.productId, false);
}
