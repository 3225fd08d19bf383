#include "qtdialogprovider.h"

#include "selectdirdialog.h"

#include <QDialog>
#include <QInputDialog>

namespace {
// An input dialog's answer when it was not shown (the session ends).
template <typename T>
T notAsked(bool *ok, T value)
{
    if (ok)
        *ok = false;
    return value;
}
} // namespace

int QtDialogProvider::execMessageBox(QMessageBox &box)
{
    if (!sessionEnding())
        return box.exec();
    if (!waitsAtSessionEnd(box))
        return -1;
    const int result = box.exec();
    // The user is there and chose to save: the save, and whatever it has to
    // ask or tell (a failure among them), is shown as at any other time.
    if (box.clickedButton() && box.standardButton(box.clickedButton()) == QMessageBox::Save)
        endSession(false);
    return result;
}

int QtDialogProvider::execDialog(QDialog &dialog)
{
    if (sessionEnding())
        return QDialog::Rejected;
    return dialog.exec();
}

QString QtDialogProvider::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter, QString *selectedFilter,
                                          QFileDialog::Options options)
{
    if (sessionEnding())
        return QString();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QStringList QtDialogProvider::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                               const QString &filter, QString *selectedFilter,
                                               QFileDialog::Options options)
{
    if (sessionEnding())
        return QStringList();
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
}

QString QtDialogProvider::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter, QString *selectedFilter,
                                          QFileDialog::Options options)
{
    if (sessionEnding())
        return QString();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString QtDialogProvider::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                               QFileDialog::Options options)
{
    if (sessionEnding())
        return QString();
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QString QtDialogProvider::getText(QWidget *parent, const QString &title, const QString &label,
                                  QLineEdit::EchoMode echo, const QString &text, bool *ok,
                                  Qt::WindowFlags flags, Qt::InputMethodHints hints)
{
    if (sessionEnding())
        return notAsked(ok, text);
    return QInputDialog::getText(parent, title, label, echo, text, ok, flags, hints);
}

int QtDialogProvider::getInt(QWidget *parent, const QString &title, const QString &label, int value,
                             int minValue, int maxValue, int step, bool *ok, Qt::WindowFlags flags)
{
    if (sessionEnding())
        return notAsked(ok, value);
    return QInputDialog::getInt(parent, title, label, value, minValue, maxValue, step, ok, flags);
}

double QtDialogProvider::getDouble(QWidget *parent, const QString &title, const QString &label, double value,
                                   double minValue, double maxValue, int decimals, bool *ok,
                                   Qt::WindowFlags flags)
{
    if (sessionEnding())
        return notAsked(ok, value);
    return QInputDialog::getDouble(parent, title, label, value, minValue, maxValue, decimals, ok, flags);
}

QString QtDialogProvider::getItem(QWidget *parent, const QString &title, const QString &label,
                                  const QStringList &items, int current, bool editable, bool *ok,
                                  Qt::WindowFlags flags, Qt::InputMethodHints hints)
{
    if (sessionEnding())
        return notAsked(ok, QString());
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok, flags, hints);
}

QString QtDialogProvider::selectDir(const QString &title, const QString &rootDir, QWidget *parent)
{
    if (sessionEnding())
        return QString();
    SelectDirDialog dialog(title, rootDir, parent);
    return dialog.exec();
}
