#pragma once

#include "sharedui_global.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// The one way the suite asks the user something in a modal window: message
// boxes, file and folder dialogs, input dialogs, the kit's folder chooser and
// any other modal QDialog. Code never calls QMessageBox::exec, the static
// QMessageBox/QFileDialog/QInputDialog functions or QDialog::exec directly; it
// asks DialogProvider::current(), so that tests can answer without a modal
// event loop (see ScriptedDialogProvider in the test support).
//
// In the program the provider is QtDialogProvider, which shows the real Qt
// dialogs with the same arguments and results as Qt's static functions.
//
// Usage:
//   if (DialogProvider::question(this, tr("..."), tr("...")) != QMessageBox::Yes) return;
//   const QString path = DialogProvider::current()->getSaveFileName(this, tr("..."), dir, "PDF(*.pdf)");
//   QMessageBox box(...); box.addButton(...); DialogProvider::current()->execMessageBox(box);
//   SettingDialog dialog(this); if (DialogProvider::current()->execDialog(dialog) == QDialog::Accepted) ...
//
// Everything here runs on the GUI thread. The real provider re-enters the
// event loop while a dialog is open, as QDialog::exec does.
class SHAREDUI_EXPORT DialogProvider
{
public:
    virtual ~DialogProvider();

    // The provider in force; never null (the Qt dialogs when none is set).
    static DialogProvider *current();
    // Installs a provider; null restores the Qt dialogs. The caller keeps
    // ownership and must reset it before destroying the provider.
    static void setCurrent(DialogProvider *provider);

    // Shows a prepared message box modally; returns what QMessageBox::exec
    // returns, and box.clickedButton() tells the button that was chosen.
    virtual int execMessageBox(QMessageBox &box) = 0;
    // Shows any other dialog modally; returns what QDialog::exec returns.
    virtual int execDialog(QDialog &dialog) = 0;

    // As QFileDialog's static functions.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption = QString(),
                                    const QString &dir = QString(), const QString &filter = QString(),
                                    QString *selectedFilter = nullptr,
                                    QFileDialog::Options options = QFileDialog::Options()) = 0;
    virtual QStringList getOpenFileNames(QWidget *parent, const QString &caption = QString(),
                                         const QString &dir = QString(), const QString &filter = QString(),
                                         QString *selectedFilter = nullptr,
                                         QFileDialog::Options options = QFileDialog::Options()) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption = QString(),
                                    const QString &dir = QString(), const QString &filter = QString(),
                                    QString *selectedFilter = nullptr,
                                    QFileDialog::Options options = QFileDialog::Options()) = 0;
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption = QString(),
                                         const QString &dir = QString(),
                                         QFileDialog::Options options = QFileDialog::ShowDirsOnly) = 0;

    // As QInputDialog's static functions; *ok (when given) is false when the
    // user cancelled.
    virtual QString getText(QWidget *parent, const QString &title, const QString &label,
                            QLineEdit::EchoMode echo = QLineEdit::Normal, const QString &text = QString(),
                            bool *ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                            Qt::InputMethodHints hints = Qt::ImhNone) = 0;
    virtual int getInt(QWidget *parent, const QString &title, const QString &label, int value = 0,
                       int minValue = -2147483647, int maxValue = 2147483647, int step = 1,
                       bool *ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags()) = 0;
    virtual double getDouble(QWidget *parent, const QString &title, const QString &label,
                             double value = 0, double minValue = -2147483647,
                             double maxValue = 2147483647, int decimals = 1, bool *ok = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags()) = 0;
    virtual QString getItem(QWidget *parent, const QString &title, const QString &label,
                            const QStringList &items, int current = 0, bool editable = true,
                            bool *ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                            Qt::InputMethodHints hints = Qt::ImhNone) = 0;

    // The kit's folder chooser (SelectDirDialog): one subfolder of rootDir,
    // or an empty text when the user chose none.
    virtual QString selectDir(const QString &title, const QString &rootDir, QWidget *parent) = 0;

    // The end of the session (a signal from the desktop or the system):
    // from endSession() on, the message boxes that only inform, every other
    // question and every dialog are no longer shown by the real provider
    // (execMessageBox returns -1 with no button clicked, as for a box closed
    // by its title bar; execDialog Rejected; the file, folder and input
    // dialogs return as cancelled), and those open now are closed so, as are
    // the overlays and waits that run a loop of their own (SessionLoop). Only
    // the question about unsaved work still waits for the user: a box that
    // offers both Save and Discard (waitsAtSessionEnd); once the user has
    // answered it with Save, what the save asks or tells is shown again.
    // endSession(false) ends that state again (the user kept the program, or
    // is saving). GUI thread.
    static void endSession(bool ending = true);
    static bool sessionEnding();
    static bool waitsAtSessionEnd(const QMessageBox &box);

    // Same arguments and results as QMessageBox's static functions, answered
    // by the current provider; with no defaultButton named, No or else Cancel
    // is the default (Enter keeps things as they are).
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No),
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

private:
    static QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                                   const QString &text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton);
};
