#pragma once

#include <trailerprobe.h>

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

class QWidget;

// Which of the files given to the multi-image page are read, and how the
// user hears of the rest. A file is taken once however its path is spelt;
// a missing, irregular or unrecognised file is refused with its reason; a
// file the analysis holds already is named apart; reading stops at the
// limit and the files behind it are named.
//
// GUI thread only; dialogs go through DialogProvider.
class MImgFileIntake
{
    Q_DECLARE_TR_FUNCTIONS(MImgFileIntake)
public:
    // What of a batch of given files is read.
    struct Batch
    {
        bool cancelled = false; // the user declined reading past the limit
        QStringList accepted;   // cleaned absolute paths, in order
        QVector<int> types;     // each accepted file's model
        QStringList refused;    // "file: reason", for the message
        QStringList alreadyIn;  // "file: reason" of files in the analysis
        QStringList leftOut;    // files past the limit, as given
    };

    // Sorts paths against loaded (the files of the analysis shown); with
    // more new files than limit, asks (over parent) whether to go on.
    static Batch sort(QWidget *parent, const QStringList &paths, int limit, const QStringList &loaded);
    // Reads the accepted files into gMImgManager; returns the refused ones
    // and those the readers refused, each with its reason.
    static QStringList read(const Batch &batch);
    // Tells the user (over parent) of every file not added, by kind.
    static void report(QWidget *parent, const Batch &batch, const QStringList &failures);

    // See MImgAnalysisWidget::probeFile.
    static TrailerProbe::Result probeFile(const QString &path);
};
