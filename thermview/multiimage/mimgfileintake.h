#pragma once

#include "simginfo.h"

#include <trailerprobe.h>

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVector>

class QWidget;

// Which of the files given to the multi-image page are read, and how the
// user hears of the rest. A file is taken once however its path is spelt;
// a missing, irregular or unrecognised file is refused with its reason; a
// file the analysis holds already is named apart; reading stops at the
// limit and the files behind it are named.
//
// The steps that look at files (collect, readFiles) work on their own batch
// alone and may run on any thread; the question and the report are asked
// on the GUI thread, through DialogProvider.
class MImgFileIntake
{
    Q_DECLARE_TR_FUNCTIONS(MImgFileIntake)
public:
    // What of a batch of given files is read.
    struct Batch
    {
        bool cancelled = false; // the user declined reading past the limit
        QStringList candidates; // cleaned absolute paths of the new files, each once, in order
        QStringList givenNames; // the candidates as given, for the messages
        QStringList accepted;   // the candidates the probe recognised, up to the limit
        QVector<int> types;     // each accepted file's model
        QList<SImgInfo> records;// the accepted files the readers took, in order
        QStringList refused;    // "file: reason", for the message
        QStringList failures;   // refused, then the files the readers refused
        QStringList alreadyIn;  // "file: reason" of files in the analysis
        QStringList leftOut;    // files past the limit, as given
    };

    // The new files of paths against loaded (the files of the analysis
    // shown): the missing ones refused, the ones held already named apart.
    static Batch collect(const QStringList &paths, const QStringList &loaded);
    // With more new files than limit, asks (over parent) whether to go on;
    // false (batch marked cancelled) when the user declines.
    static bool confirmLimit(QWidget *parent, Batch *batch, int limit);
    // Probes the candidates in order and reads the recognised ones, at most
    // limit of them, into records; failures name every file not read with
    // its reason.
    static void readFiles(Batch *batch, int limit);
    // Tells the user (over parent) of every file not added, by kind.
    static void report(QWidget *parent, const Batch &batch);

    // See MImgAnalysisWidget::probeFile.
    static TrailerProbe::Result probeFile(const QString &path);

private:
    // files one a line, for a section of the report
    static QString namedFiles(const QStringList &files);
};
