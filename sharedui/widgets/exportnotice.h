#pragma once

#include "sharedui_global.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// What the user sees once an export is written: a toast over the window of
// page naming the file, and, when the file was to be opened on the desktop
// (DesktopOpener) and that failed, saying so, since the desktop's own reason
// reaches only the terminal. The toast is a Snackbar kept on the top-level
// window. GUI thread only.
class SHAREDUI_EXPORT ExportNotice
{
    Q_DECLARE_TR_FUNCTIONS(ExportNotice)

public:
    // Opens path on the desktop when open is true, then shows the toast.
    // Returns the text shown.
    static QString fileWritten(QWidget *page, const QString &path, bool open);

    // The text of the last toast (for tests and diagnostics).
    static QString lastMessage();
};
