#include "dialogprovider.h"

#include "qtdialogprovider.h"

#include <QPushButton>

namespace {
DialogProvider *g_current = nullptr;
}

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
    if (defaultButton != QMessageBox::NoButton) {
        if (QPushButton *button = qobject_cast<QPushButton *>(box.button(defaultButton)))
            box.setDefaultButton(button);
    }
    if (current()->execMessageBox(box) == -1 || !box.clickedButton())
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}
