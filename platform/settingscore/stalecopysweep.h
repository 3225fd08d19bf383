#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QDir;
class QFileInfo;

// What a killed save leaves beside its target and how it is cleared: the
// new copies AtomicFileWriter never renamed, and the half-done pair commits
// of a picture and its voice note, settled by their shared tag (see
// AtomicFileWriter::removeStaleCopies). Only names SafeSaveNames makes are
// ever touched. GUI thread.
class StaleCopySweep
{
public:
    StaleCopySweep() = delete;

    // Copies touched in the last minute may belong to a save in progress.
    static constexpr int StaleAfterSeconds = 60;

    // The time the sweeps take as now (the test seam's clock, else the real one).
    static QDateTime now();
    static void setClock(std::function<QDateTime()> now);

    static bool isStale(const QFileInfo &info, int graceSeconds = StaleAfterSeconds);
    // A regular file, not a link.
    static bool isPlainFile(const QString &path);

    // Removes the stale copies of target (its own copies only).
    static void removeCopiesOf(const QString &target);
    // Settles the pairs an interrupted pair commit left in dir.
    static void settleInterruptedPairs(const QDir &dir, int graceSeconds);
    // Both, for every target in folder; returns how many copies went.
    static int removeStaleCopies(const QString &folder, int graceSeconds);
};
