#pragma once

#include "plugincommon_global.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for the name of a file to write (reports, CSV files,
// saved copies) through the dialog seam, and settles its suffix: suffixes
// compare without regard to letter case, and a name that ends in none of
// the accepted ones gets the chosen filter's suffix, in lower case. The file dialog
// confirms replacing only the name as typed, so a name that changed and
// now names an existing file needs confirmReplace before it is written.
// GUI thread.
class PLUGINCOMMON_EXPORT SaveFileChooser
{
    Q_DECLARE_TR_FUNCTIONS(SaveFileChooser)

public:
    struct Choice
    {
        QString path;             // empty: the user chose nothing
        QString selectedFilter;   // the filter the name was chosen under
        bool suffixAdded = false; // path is the typed name plus a suffix
        bool isEmpty() const { return path.isEmpty(); }
    };

    // filters: the dialog's name filters ("Name (*.pdf)"), the first one
    // selected at first. suffixes: the accepted endings with their dot.
    // options: as the file dialog's (DontConfirmOverwrite where the caller
    // asks about replacing itself).
    static Choice choose(QWidget *parent, const QString &title, const QString &dir, const QStringList &filters,
                         const QStringList &suffixes, QFileDialog::Options options = QFileDialog::Options());

    // The suffix of a name filter's first pattern ("Name (*.pdf)" -> ".pdf");
    // empty when it has none.
    static QString filterSuffix(const QString &filter);
    // path unchanged when it ends in one of suffixes (any letter case),
    // else path + appendSuffix.
    static QString withSuffix(const QString &path, const QStringList &suffixes, const QString &appendSuffix);

    // True when nothing is at path, or the user agreed to replace it.
    static bool confirmReplace(QWidget *parent, const QString &title, const QString &path);
};
