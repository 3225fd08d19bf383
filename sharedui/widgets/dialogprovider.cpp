#include "dialogprovider.h"

#include "qtdialogprovider.h"
#include "sessionloop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace {
DialogProvider *g_current = nullptr;
bool g_sessionEnding = false;

// The program's own texts of the standard buttons its message boxes use, so
// that no box depends on whether Qt's catalogue exists for the language
// (Debian ships none for some, Swedish among them).
void nameStandardButtons(QMessageBox &box)
{
    static const struct
    {
        QMessageBox::StandardButton button;
        const char *text;
    } names[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("DialogProvider", "确定")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("DialogProvider", "取消")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("DialogProvider", "是")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("DialogProvider", "否")},
        {QMessageBox::Save, QT_TRANSLATE_NOOP("DialogProvider", "保存")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("DialogProvider", "不保存")},
    };
    for (const auto &name : names) {
        if (QAbstractButton *button = box.button(name.button))
            button->setText(QCoreApplication::translate("DialogProvider", name.text));
    }
}
} // namespace

DialogProvider::~DialogProvider() = default;

DialogProvider *DialogProvider::current()
{
    if (g_current)
        return g_current;
    static QtDialogProvider qtDialogs;
    return &qtDialogs;
}

void DialogProvider::setCurrent(DialogProvider *provider)
{
    g_current = provider;
}

void DialogProvider::endSession(bool ending)
{
    g_sessionEnding = ending;
    if (!ending)
        return;
    // menus open in their own loops: they go first
    for (int guard = 0; guard < 16 && QApplication::activePopupWidget(); ++guard)
        QApplication::activePopupWidget()->close();
    QList<QPointer<QDialog>> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box && waitsAtSessionEnd(*box))
            continue;
        open << dialog;
    }
    // each ends its exec() as a box closed without a button; the code that
    // opened it goes on once the event loop returns to it
    for (const QPointer<QDialog> &dialog : open) {
        if (dialog)
            dialog->done(QDialog::Rejected);
    }
    // the overlays and waits with event loops of their own close as the
    // dialogs do
    SessionLoop::closeForSessionEnd();
}

bool DialogProvider::sessionEnding()
{
    return g_sessionEnding;
}

bool DialogProvider::waitsAtSessionEnd(const QMessageBox &box)
{
    return box.button(QMessageBox::Save) && box.button(QMessageBox::Discard);
}

QMessageBox::StandardButton DialogProvider::information(QWidget *parent, const QString &title, const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return showMessage(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogProvider::question(QWidget *parent, const QString &title, const QString &text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return showMessage(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogProvider::warning(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return showMessage(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogProvider::critical(QWidget *parent, const QString &title, const QString &text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return showMessage(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

// Builds the box the way QMessageBox's static functions do and maps the
// outcome the same way: the clicked standard button, Cancel when the box was
// closed without one.
QMessageBox::StandardButton DialogProvider::showMessage(QMessageBox::Icon icon, QWidget *parent,
                                                        const QString &title, const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    nameStandardButtons(box);
    // Enter on a box whose caller named no default keeps things as they are:
    // No, else Cancel (Qt would take the first button that accepts, the Yes
    // of "delete permanently?").
    if (defaultButton == QMessageBox::NoButton) {
        for (const QMessageBox::StandardButton safe : {QMessageBox::No, QMessageBox::Cancel}) {
            if (buttons.testFlag(safe)) {
                defaultButton = safe;
                break;
            }
        }
    }
    if (defaultButton != QMessageBox::NoButton) {
        if (QPushButton *button = qobject_cast<QPushButton *>(box.button(defaultButton)))
            box.setDefaultButton(button);
    }
    if (current()->execMessageBox(box) == -1 || !box.clickedButton())
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}
