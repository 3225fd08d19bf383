/*
 * Asks for a save path and makes sure that its name ends in a suitable suffix. choose() runs the
 * dialog, takes the suffix from the chosen filter and appends it where needed. confirmReplace() is
 * a separate question for a path that already exists.
 */
#include "savefilechooser.h"

#include "dialogprovider.h"

#include <QFileInfo>
#include <QRegularExpression>

QString SaveFileChooser::filterSuffix(const QString &filter)
{
    // Takes the first pattern only: "(*.jpg *.png)" gives ".jpg", while "*" and "*.*" give
    // nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[^\\s;)*]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString SaveFileChooser::withSuffix(const QString &path, const QStringList &suffixes, const QString &appendSuffix)
{
    // Looks at the file name alone, so dots in folder names don't matter. "report.v2" becomes
    // "report.v2.pdf".
    const QString name = QFileInfo(path).fileName();
    for (const QString &suffix : suffixes) {
        // ".pdf" alone names no file of that kind
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            return path;
    }
    return path + appendSuffix;
}

SaveFileChooser::Choice SaveFileChooser::choose(QWidget *parent, const QString &title, const QString &dir,
                                                const QStringList &filters, const QStringList &suffixes,
                                                QFileDialog::Options options)
{
    Choice choice;
    QString selected = filters.value(0);
    const QString typed = DialogProvider::current()->getSaveFileName(
        parent, title, dir, filters.join(QStringLiteral(";;")), &selected, options);
    if (typed.isEmpty())
        return choice;
    // The dialog may hand back a filter that is not in the list; the first one then counts.
    if (!filters.contains(selected))
        selected = filters.value(0);
    choice.selectedFilter = selected;
    // an added suffix is written in lower case whatever the filter shows
    choice.path = withSuffix(typed, suffixes, filterSuffix(selected).toLower());
    // Tells the caller that the path is not the one picked in the dialog.
    choice.suffixAdded = choice.path != typed;
    return choice;
}

bool SaveFileChooser::confirmReplace(QWidget *parent, const QString &title, const QString &path)
{
    // No question for a new file; otherwise No is the default button.
    if (!QFileInfo::exists(path))
        return true;
    return DialogProvider::question(parent, title, tr("文件已存在，是否覆盖") + QLatin1Char('?'),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
