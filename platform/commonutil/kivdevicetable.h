#pragma once

#include "commonutil_global.h"
#include "kivcatalogue.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// One row of the identification table.
struct KivDeviceRow
{
    QString modelName;          // the name hot-plug events carry ("KivEmskar")
    int devType = -1;           // KivDevType; -1 for a row that is only a drive
    KivLiveLink liveLink = KivLiveLink::None;
    KivVendor vendor = KivVendor::None;
    quint16 productId = 0;      // meaningful when vendor is not None
    QString diskProduct;        // product string of its USB disk ("Prod_KivEmskar"); may be empty
    // Hot-plug announces this live camera only while the live page can
    // connect (no bulk link open, no connection attempt running).
    bool liveEventOnlyWhenConnectable = false;
};

// The identification table of the supported cameras: USB vendor and product
// identifiers, link kinds and disk product strings. Its built-in rows are the
// device catalogue's (KivCatalogue::DeviceInfo::usb) and its drives that are
// no model (KivCatalogue::kDrivesOnly). The build writes them as
// "kivdevices.ini" beside the program, where the identifiers may be
// corrected; a missing or malformed file leaves the built-in table in force,
// and a model the file does not name keeps its built-in row.
//
// A value class; copies are cheap. The process-wide table (`current`) may be
// read from any thread; `setCurrent` swaps it atomically for later readers.
class COMMONUTIL_EXPORT KivDeviceTable
{
public:
    KivDeviceTable() = default; // empty: no vendors, no rows

    // The table compiled into the library: the catalogue's models in its
    // order, then the drives that are no model, with placeholder vendor and
    // product identifiers.
    static KivDeviceTable builtIn();
    // builtIn() as the text of the data file the build ships beside the
    // program (loadFromData reads it back as builtIn()).
    static QByteArray builtInIniText();

    // This table with every row of fallback appended whose model name and
    // camera type it has neither, and fallback's vendor identifiers where it
    // defines none of its own: a data file written before a model was added
    // still leaves that model recognised.
    KivDeviceTable completedWith(const KivDeviceTable &fallback) const;

    // Replaces this table by the one in the file. On any error the table is
    // left as it was, false is returned and errorMessage (when given) says
    // which line is wrong and why.
    bool loadFromFile(const QString &path, QString *errorMessage = nullptr);
    bool loadFromData(const QByteArray &iniText, QString *errorMessage = nullptr);

    // <application folder>/kivdevices.ini; empty when no application object exists.
    static QString defaultFilePath();

    // The process-wide table: loaded from defaultFilePath() on first use and
    // completed with builtIn(), falling back to builtIn() with a warning on
    // the debug stream.
    static KivDeviceTable current();
    static void setCurrent(const KivDeviceTable &table);

    const QVector<KivDeviceRow> &rows() const { return m_rows; }
    bool hasVendor(KivVendor vendor) const;
    quint16 vendorId(KivVendor vendor) const; // 0 when the vendor is not defined

    // Row look-ups; the pointers stay valid while this table object lives
    // and is not assigned to. Null when nothing matches.
    const KivDeviceRow *rowForModel(const QString &modelName) const; // exact name
    const KivDeviceRow *rowForType(int devType) const;
    const KivDeviceRow *rowForUsbIds(quint16 vendorId, quint16 productId) const;
    // See CU::getKivdevTypeFormUsb for the texts accepted.
    const KivDeviceRow *rowForDiskProduct(const QString &productText) const;
    int typeForDiskProduct(const QString &productText) const; // -1 if none or a drive-only row

    // Fragments of device-interface paths ("USB#VID_1A2B&PID_3C4D#..."):
    // "USB#VID_" + the vendor's identifier, and "PID_" + the row's, both in
    // upper-case hexadecimal. Empty when the vendor is not defined.
    QString vendorPathFragment(KivVendor vendor) const;
    QString productPathFragment(const KivDeviceRow &row) const;
    // Video-class camera paths carry the identifiers in lower case, each
    // followed by "&" or "#": "1a2b" for the vendor, "3c4d" for the product.
    QString videoPathVendorFragment(KivVendor vendor) const;
    QString videoPathProductFragment(const KivDeviceRow &row) const;

    bool operator==(const KivDeviceTable &other) const;
    bool operator!=(const KivDeviceTable &other) const { return !(*this == other); }

private:
    quint16 m_vendorA = 0;
    quint16 m_vendorB = 0;
    bool m_hasVendorA = false;
    bool m_hasVendorB = false;
    QVector<KivDeviceRow> m_rows;
};

COMMONUTIL_EXPORT bool operator==(const KivDeviceRow &a, const KivDeviceRow &b);
