#pragma once

#include "mimgtoolinfo.h"
#include "simginfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class MImgManager;

// Reads the measurement results of camera files of every model into
// SImgInfo records, without a window. The layouts are decoded by the
// camera-file codecs; what is done here is turning tools into values:
// the frame's extremes and the maximum, minimum and average of every saved
// tool, computed again from the per-pixel temperatures and the tool
// geometry by the analysis windows' own statistics
// (TempToolCountUtil::temperatureFigures, handed the polygon a window
// hands them for the same stored tool) (types 0-4, 5, 8-10), or taken as
// saved in the file's JSON record (type 7). Each call works on its own data, so files may be read on
// any thread.
class MImgFileReader
{
public:
    // Fills info for the file at path read as devType (the type the caller
    // found from the file's end). False with a message for the user, info
    // untouched, when the file cannot be opened or its codec refuses it
    // (too short, damaged, another model). A type without a layout (6, or
    // above 10) gives a record whose values are all absent.
    static bool readImageResults(const QString &path, SImgInfo *info, int devType,
                                 QString *errorMessage = nullptr);

    // One tool slot of a fixed layout (name, a, b, c, d in the scene units
    // dw x dh) mapped onto a w x h frame. Names: "P"/"S" point, "L" the
    // line, "R" rectangle, "C" circle; points, rectangles and circles count
    // only with numbers 1 to 6. lineEndIsSize: (c, d) is the line's extent
    // from (a, b), not its second end.
    static void addSlotTool(MImgToolResults *results, const QString &name,
                            const std::array<qint32, 4> &rect, int w, int h, int dw, int dh,
                            bool lineEndIsSize);
    // The frame's extremes and every tool's statistics over a w x h frame.
    static void scanFrame(const float *temps, int w, int h, MImgToolResults *results);
    // The same with the frame's extremes already known (as scanFrame
    // would find them), for codecs that take them while converting.
    static void scanFrame(const float *temps, int w, int h, float maxTemp, float minTemp,
                          MImgToolResults *results);
    // Values 0..47 from the results of one file (later tools win an index).
    static void fillValues(const MImgToolResults &results, SImgInfo *info);
};

// Reads every file (paths[i] as devTypes[i]) and adds the records that could
// be read to the store in one batch; returns the number added. The path and
// message of each file left out go to failures when given.
int loadImgInfos(const QStringList &paths, const QVector<int> &devTypes, MImgManager &store,
                 QStringList *failures = nullptr);
int loadImgInfos(const QStringList &paths, const QVector<int> &devTypes);
// One file; false (nothing added) when it cannot be read.
bool loadImgInfo(const QString &path, int devType, MImgManager &store, QString *errorMessage = nullptr);
bool loadImgInfo(const QString &path, int devType);
