#include "programmain.h"

#include "filebrowser/adbpellamlink.h"
#include "live/liveresources.h"
#include "shell/commonstyle.h"
#include "shell/kivdudavez.h"
#include "shell/programend.h"
#include "shell/sessionendwatcher.h"
#include "shell/singleinstanceguard.h"
#include "shell/startupprobe.h"
#include "shell/windowfit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QtPlugin>

#include <cf.h>

// Icons decode their pictures when first drawn (shell/lazyiconengine.h), so
// the pages built at start but not shown decode none.
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

// The resources' initialiser is declared where it is used: in the global
// namespace, as its definition is.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

int ProgramMain::run(int &argc, char **argv, const std::function<void(KivDudavez &)> &started)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KivDudavez"));
    initShellResources();
    initLiveResources();

    // Logging out or shutting down closes the window as the user would (a
    // signal during start-up is handled once the window is there).
    SessionEndWatcher sessionEnd;
    // A second start waits a little for a first one that is still ending;
    // while the first runs on, it says so and ends without a window.
    SingleInstanceGuard guard(QStringLiteral("KivDudavez"), SingleInstanceGuard::EndingWaitMs);
    if (!guard.isPrimary()) {
        QTranslator translator;
        translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/kivtranslation/main/")
                        + KivDudavez::languageFileName(*CF::GRTE_language()));
        QCoreApplication::installTranslator(&translator);
        guard.tellAlreadyRunning();
        return 1;
    }

    QApplication::setStyle(new CommonStyle);
    // The file browser reaches the adb-linked camera through adb.
    PellamLink::setFactory(&AdbPellamLink::make);

    static const char *const fontFiles[] = {
        "PingFang Bold.otf", "PingFang ExtraLight.otf", "PingFang Heavy.otf",
        "PingFang Light.otf", "PingFang Medium.otf", "PingFang Regular.otf",
        "SourceCodePro-Regular.ttf", "SourceCodePro-Bold.ttf", "SourceCodePro-It.ttf",
    };
    const QString fontFolder = QCoreApplication::applicationDirPath() + QDir::separator()
        + QStringLiteral("fonts") + QDir::separator();
    for (const char *file : fontFiles)
        QFontDatabase::addApplicationFont(QFileInfo(fontFolder + QLatin1String(file)).absoluteFilePath());

    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));
    QToolTip::setFont(QFont(QStringLiteral("Microsoft YaHei"), 9));

    int exitCode = 0;
    {
        KivDudavez window(true, true, true, nullptr);
        // Within the available area of the window's own screen, and centred on it.
        WindowFit::apply(&window, KivDudavez::MinimumWindowSize);
        StartupProbe::watch(&window);
        sessionEnd.watch(&window, [] { QCoreApplication::quit(); }, [&window] { window.finishWorkNow(); });
        sessionEnd.setCloseButton(window.closeButton());
        window.show();
        if (started)
            // thread-handoff: the GUI thread's own turn, cancelled with the window, which outlives the loop
            QTimer::singleShot(0, &window, [&window, &started] { started(window); });
        exitCode = app.exec();
        // The window goes here, while every library is whole: its pages
        // finish and stop what they own.
    }
    ProgramEnd::leave(exitCode, guard);
    return exitCode;
}
