#include "qtdialogprovider.h"

#include "selectdirdialog.h"

#include <QDialog>
#include <QInputDialog>

int QtDialogProvider::execMessageBox(QMessageBox &box)
{
    return box.exec();
}

int QtDialogProvider::execDialog(QDialog &dialog)
{
    return dialog.exec();
}

QString QtDialogProvider::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter, QString *selectedFilter,
                                          QFileDialog::Options options)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QStringList QtDialogProvider::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                               const QString &filter, QString *selectedFilter,
                                               QFileDialog::Options options)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
}

QString QtDialogProvider::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter, QString *selectedFilter,
                                          QFileDialog::Options options)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString QtDialogProvider::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                               QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QString QtDialogProvider::getText(QWidget *parent, const QString &title, const QString &label,
                                  QLineEdit::EchoMode echo, const QString &text, bool *ok,
                                  Qt::WindowFlags flags, Qt::InputMethodHints hints)
{
    return QInputDialog::getText(parent, title, label, echo, text, ok, flags, hints);
}

int QtDialogProvider::getInt(QWidget *parent, const QString &title, const QString &label, int value,
                             int minValue, int maxValue, int step, bool *ok, Qt::WindowFlags flags)
{
    return QInputDialog::getInt(parent, title, label, value, minValue, maxValue, step, ok, flags);
}

double QtDialogProvider::getDouble(QWidget *parent, const QString &title, const QString &label, double value,
                                   double minValue, double maxValue, int decimals, bool *ok,
                                   Qt::WindowFlags flags)
{
    return QInputDialog::getDouble(parent, title, label, value, minValue, maxValue, decimals, ok, flags);
}

QString QtDialogProvider::getItem(QWidget *parent, const QString &title, const QString &label,
                                  const QStringList &items, int current, bool editable, bool *ok,
                                  Qt::WindowFlags flags, Qt::InputMethodHints hints)
{
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok, flags, hints);
}

QString QtDialogProvider::selectDir(const QString &title, const QString &rootDir, QWidget *parent)
{
    SelectDirDialog dialog(title, rootDir, parent);
    return dialog.exec();
}
