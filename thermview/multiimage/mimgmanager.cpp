/*
 * Stores copies of image records and derives two orders, the chart series and their statistics
 * from them. Two maps point into the records, and their key order gives the lists and the x
 * positions of the points. After a change the series must be rebuilt before the statistics, which
 * are computed from the series in date order.
 */
#include "mimgmanager.h"

MImgManager gMImgManager;

namespace {

// Plain character code order, not the user's language: "B" comes before "a", and "IMG10" before
// "IMG2".
int compareNames(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive);
}

// A record without a valid time counts as 0, the start of 1970, and so sorts before pictures taken
// later than that.
qint64 msOf(const SImgInfo &info)
{
    return info.shotTime.isValid() ? info.shotTime.toMSecsSinceEpoch() : 0;
}

} // namespace

// Two keys that agree in all three fields are neither less than the other, which QMap takes as the
// same key.
bool ImgTimeKey::operator<(const ImgTimeKey &o) const
{
    if (shotMs != o.shotMs)
        return shotMs < o.shotMs;
    if (const int c = compareNames(fileName, o.fileName))
        return c < 0;
    return compareNames(filePath, o.filePath) < 0;
}

bool ImgNameKey::operator<(const ImgNameKey &o) const
{
    if (const int c = compareNames(fileName, o.fileName))
        return c < 0;
    if (shotMs != o.shotMs)
        return shotMs < o.shotMs;
    return compareNames(filePath, o.filePath) < 0;
}

MImgManager::MImgManager(QObject *parent)
    : QObject(parent)
{
    resetAll();
}

MImgManager::~MImgManager() = default;

// The first nine series map to themselves; from 9 on two values of every three are taken. Series
// 10 gives value 10, series 11 gives 9 + 3 * 1 + 0 = 12, and the last one, 34, gives 9 + 3 * 12 +
// 1 = 46.
int MImgManager::seriesValueIndex(int series)
{
    if (series < 0 || series >= SeriesCount)
        return -1;
    if (series < 9)
        return series;
    const int k = (series - 9) / 2;
    return 9 + 3 * k + (series - 9) % 2;
}

// Fills only the records and the maps; the caller has to run both updates afterwards, once for a
// whole batch. Each record has its own allocation, so the pointers in the maps survive the
// vector's growth.
void MImgManager::insertImgInfo(const SImgInfo &info)
{
    m_records.push_back(std::make_unique<SImgInfo>(info));
    const SImgInfo *record = m_records.back().get();
    const qint64 ms = msOf(*record);
    // an equal key (the same path added twice) now names the newer record
    m_dateMap.insert(ImgTimeKey{ms, record->fileName, record->filePath}, record);
    m_nameMap.insert(ImgNameKey{record->fileName, ms, record->filePath}, record);
}

bool MImgManager::addImgInfo(const SImgInfo &info)
{
    insertImgInfo(info);
    updateChartSeries();
    updateChartKeyInfos();
    return true;
}

int MImgManager::addImgInfos(const QList<SImgInfo> &infos)
{
    for (const SImgInfo &info : infos)
        insertImgInfo(info);
    updateChartSeries();
    updateChartKeyInfos();
    return infos.size();
}

void MImgManager::removeImgInfo(const QString &filePath)
{
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if ((*it)->filePath != filePath)
            continue;
        // This destroys the record while the maps still point to it, so they are emptied before
        // anything reads them. The iterator is no longer valid either, hence the break below.
        m_records.erase(it);
        // rebuild both maps, so that an entry another record shared comes back
        m_dateMap.clear();
        m_nameMap.clear();
        for (const auto &record : m_records) {
            const qint64 ms = msOf(*record);
            m_dateMap.insert(ImgTimeKey{ms, record->fileName, record->filePath}, record.get());
            m_nameMap.insert(ImgNameKey{record->fileName, ms, record->filePath}, record.get());
        }
        break;
    }
    updateChartSeries();
    updateChartKeyInfos();
}

// Leaves the series and statistics with no entries at all, whereas resetAll gives them SeriesCount
// empty ones that can be indexed.
void MImgManager::clearAll()
{
    m_byName.clear();
    m_byDate.clear();
    m_dateMap.clear();
    m_nameMap.clear();
    m_records.clear();
    m_seriesByName.clear();
    m_seriesByDate.clear();
    m_chartKeys.clear();
}

void MImgManager::resetAll()
{
    clearAll();
    m_seriesByName = QVector<QVector<QPointF>>(SeriesCount);
    m_seriesByDate = QVector<QVector<QPointF>>(SeriesCount);
    m_chartKeys = QVector<ChartKeyInfo>(SeriesCount);
}

bool MImgManager::containsImg(const QString &filePath) const
{
    for (const auto &record : m_records)
        if (record->filePath == filePath)
            return true;
    return false;
}

const QList<const SImgInfo *> *MImgManager::imgInfoList(int sortType) const
{
    if (sortType == ByName)
        return &m_byName;
    if (sortType == ByDate)
        return &m_byDate;
    return nullptr;
}

const QVector<QVector<QPointF>> &MImgManager::chartSeries(int sortType) const
{
    return sortType == ByName ? m_seriesByName : m_seriesByDate;
}

void MImgManager::updateChartSeries()
{
    m_byName.clear();
    m_byDate.clear();
    m_seriesByName = QVector<QVector<QPointF>>(SeriesCount);
    m_seriesByDate = QVector<QVector<QPointF>>(SeriesCount);
    const auto fill = [](const SImgInfo *record, int p, QVector<QVector<QPointF>> &series) {
        for (int s = 0; s < SeriesCount; ++s)
            series[s].append(QPointF(p, double(record->values[seriesValueIndex(s)])));
    };
    // x restarts at 0 for each order. If b.jpg was taken before a.jpg, a.jpg has x 0 by name but x
    // 1 by date.
    int p = 0;
    for (const SImgInfo *record : qAsConst(m_nameMap)) {
        m_byName.append(record);
        fill(record, p++, m_seriesByName);
    }
    p = 0;
    for (const SImgInfo *record : qAsConst(m_dateMap)) {
        m_byDate.append(record);
        fill(record, p++, m_seriesByDate);
    }
}

void MImgManager::updateChartKeyInfos()
{
    m_chartKeys = QVector<ChartKeyInfo>(SeriesCount);
    for (int s = 0; s < SeriesCount; ++s) {
        ChartKeyInfo &key = m_chartKeys[s];
        double sum = 0.0;
        // Either order would do, since both maps hold the same records. The values 20, absent and
        // 30 give minimum 20, maximum 30, mean 25 and count 2.
        for (const QPointF &point : qAsConst(m_seriesByDate[s])) {
            const double y = point.y();
            if (y == double(SImgInfo::AbsentValue))
                continue;
            if (y < key.minTemp)
                key.minTemp = float(y);
            if (y > key.maxTemp)
                key.maxTemp = float(y);
            sum += y;
            ++key.count;
        }
        key.avgTemp = key.count > 0 ? float(sum / key.count) : -10000.0f;
    }
}
