#pragma once

#include "dialogprovider.h"

// The dialog provider of the program: the real, modal Qt dialogs.
class SHAREDUI_EXPORT QtDialogProvider : public DialogProvider
{
public:
    int execMessageBox(QMessageBox &box) override;
    int execDialog(QDialog &dialog) override;

    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, QFileDialog::Options options) override;
    QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter,
                                 QFileDialog::Options options) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, QFileDialog::Options options) override;
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                 QFileDialog::Options options) override;

    QString getText(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode echo,
                    const QString &text, bool *ok, Qt::WindowFlags flags, Qt::InputMethodHints hints) override;
    int getInt(QWidget *parent, const QString &title, const QString &label, int value, int minValue,
               int maxValue, int step, bool *ok, Qt::WindowFlags flags) override;
    double getDouble(QWidget *parent, const QString &title, const QString &label, double value,
                     double minValue, double maxValue, int decimals, bool *ok, Qt::WindowFlags flags) override;
    QString getItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                    int current, bool editable, bool *ok, Qt::WindowFlags flags,
                    Qt::InputMethodHints hints) override;

    QString selectDir(const QString &title, const QString &rootDir, QWidget *parent) override;
};
