#pragma once

#include "simginfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QVector>

#include <memory>
#include <vector>

// Statistics of one chart series over the present values (Celsius).
struct ChartKeyInfo
{
    float minTemp = 10000.0f;   // 10000 when no value is present
    float maxTemp = -10000.0f;  // -10000 when none
    float avgTemp = -10000.0f;  // -10000 when none
    qint32 count = 0;
};

// Sort keys. Both end with the full path, so that two images with the same
// file name and capture time (copies in two folders) stay distinct.
struct ImgTimeKey
{
    qint64 shotMs = 0;
    QString fileName;
    QString filePath;
    bool operator<(const ImgTimeKey &o) const;
};

struct ImgNameKey
{
    QString fileName;
    qint64 shotMs = 0;
    QString filePath;
    bool operator<(const ImgNameKey &o) const;
};

// The images of the multi-image analysis: it owns a copy of every record,
// keeps them ordered by file name and by capture time and derives the 35
// chart series (one point per image, x its position in the order, y the
// value, AbsentValue for a gap) and one ChartKeyInfo per series.
//
// Every change rebuilds the ordered lists, series and statistics; the
// references handed out stay valid until the next change. GUI thread only;
// report tasks may read it while nothing changes it.
class MImgManager : public QObject
{
public:
    static constexpr int SeriesCount = 35;
    enum SortType { ByName = 0, ByDate = 1 };

    explicit MImgManager(QObject *parent = nullptr);
    ~MImgManager() override;

    bool addImgInfo(const SImgInfo &info);
    // One rebuild for the whole batch; returns the number added.
    int addImgInfos(const QList<SImgInfo> &infos);
    // Removes the first record with exactly this path (if any) and rebuilds.
    void removeImgInfo(const QString &filePath);
    // Empties the store; the statistics are then in the empty state.
    void resetAll();
    void clearAll();

    bool containsImg(const QString &filePath) const;
    int imgCount() const { return int(m_records.size()); }
    // 0 by name, 1 by date; null for any other value.
    const QList<const SImgInfo *> *imgInfoList(int sortType) const;
    // 0 by name, any other value by date.
    const QVector<QVector<QPointF>> &chartSeries(int sortType) const;
    const QVector<ChartKeyInfo> &chartKeyInfos() const { return m_chartKeys; }

    // The value index of series s (0..34).
    static int seriesValueIndex(int series);

private:
    void insertImgInfo(const SImgInfo &info);
    void rebuild();
    void updateChartSeries();
    void updateChartKeyInfos();

    std::vector<std::unique_ptr<SImgInfo>> m_records;   // in the order added
    QMap<ImgTimeKey, const SImgInfo *> m_dateMap;
    QMap<ImgNameKey, const SImgInfo *> m_nameMap;
    QList<const SImgInfo *> m_byName, m_byDate;
    QVector<QVector<QPointF>> m_seriesByName, m_seriesByDate;
    QVector<ChartKeyInfo> m_chartKeys;
};

// The one store of the multi-image analysis.
extern MImgManager gMImgManager;
