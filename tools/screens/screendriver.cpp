// The driver of the screens tool. Registered to run when the program's
// application object is made, it sets the language before the main window
// reads its settings, then, once the program's own event loop runs, puts
// the main window over the whole screen and saves what the X screen shows
// (the root window, not a drawing of the widgets) after each step:
//   page-<n>              each of the four pages (0 to 3, as the tab bar counts)
//   analysis-<family>-<photo>  page 2 with a sample photo of each family
//   multi                 page 3 with the sample photos its readers take
//   dialog-<n>            any modal window that came up (then closed), so a
//                         question never stops the run
// Environment: SCREENS_OUT (folder for the PNGs, required), SCREENS_LANG
// (de, en, ru, sv ...; as the translation files name them), SCREENS_SAMPLES
// (a folder of camera files, e.g. written by samplegen). Exits 0 when every
// step was reached, 1 otherwise.

#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/imagesys.h"
#include "multiimage/mimganalysiswidget.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "eventloopwait.h"

#include <cf.h>
#include <kivcatalogue.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

QString outFolder()
{
    return qEnvironmentVariable("SCREENS_OUT");
}

void say(const QString &text)
{
    QTextStream(stderr) << "screens: " << text << '\n';
}

using EventLoopWait::settle;

// What the display shows, as a PNG named name in the output folder.
void shoot(const QString &name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QString path = QDir(outFolder()).filePath(name + QStringLiteral(".png"));
    if (!screen || !screen->grabWindow(0).save(path))
        say(QStringLiteral("cannot save %1").arg(path));
}

// Saves any modal window and answers it: yes to a question (the page's
// list is full: the oldest photo goes), else closed. The run goes on, the
// picture shows what was asked.
void watchModals()
{
    static int count = 0;
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        shoot(QStringLiteral("dialog-%1").arg(++count));
        say(QStringLiteral("closed a modal window: %1 \"%2\"")
                .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle()));
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start(300);
}

// The family whose model's file name begins the photo's name.
QString familyOf(const QString &photo)
{
    const QString base = QFileInfo(photo).fileName();
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices())
        if (info.family && info.fileName && base.startsWith(QLatin1String(info.fileName) + QLatin1Char('_')))
            return QString::fromLatin1(info.family).toLower();
    return QStringLiteral("unknown");
}

QStringList samplePhotos()
{
    const QString folder = qEnvironmentVariable("SCREENS_SAMPLES");
    QStringList photos;
    if (folder.isEmpty())
        return photos;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files,
                                             QDir::Name))
        photos << dir.filePath(name);
    return photos;
}

KivDudavez *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<KivDudavez *>(widget))
            if (window->isVisible())
                return window;
    return nullptr;
}

bool showPage(KivDudavez *window, int page)
{
    window->tabBar()->selectTabwidget(page);
    const bool shown = EventLoopWait::until([&] { return window->currentPageIndex() == page; });
    settle(1500);
    return shown;
}

void drive()
{
    bool ok = true;
    const auto step = [&ok](bool reached, const QString &what) {
        if (!reached) {
            say(what + QStringLiteral(" was not reached"));
            ok = false;
        }
    };
    watchModals();
    KivDudavez *window = nullptr;
    step(EventLoopWait::until([&] { return (window = mainWindow()) != nullptr; }), QStringLiteral("the main window"));
    if (!window) {
        QCoreApplication::exit(1);
        return;
    }
    // the whole screen, as a user maximises it
    window->setGeometry(window->screen()->availableGeometry());
    auto *browser = window->findChild<ImageSys *>(QStringLiteral("browseWidget"));
    step(EventLoopWait::until([&] { return browser && !browser->startupTimerObject()->isActive() && !browser->activity().isBusy(); }),
         QStringLiteral("the file browser's first scan"));
    settle(1000);

    for (int page : {0, 1, 2, 3}) {
        step(showPage(window, page), QStringLiteral("page %1").arg(page));
        shoot(QStringLiteral("page-%1").arg(page));
    }

    const QStringList photos = samplePhotos();
    step(!photos.isEmpty(), QStringLiteral("a sample photo"));
    auto *analysis = window->findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    step(showPage(window, 2), QStringLiteral("page 2"));
    QStringList seen;
    for (const QString &photo : photos) {
        const QString family = familyOf(photo);
        // one photo of each family, in name order
        if (seen.contains(family))
            continue;
        seen << family;
        window->mainDelImgAnalysis(photo);
        const bool loaded = EventLoopWait::until([&] {
            const AnalysisObjRecord *shown = analysis->objectRecord(analysis->currentObjectIndex());
            return shown && shown->filePath == photo && shown->isLoaded;
        });
        step(loaded, QStringLiteral("opening %1").arg(photo));
        settle(2000);
        shoot(QStringLiteral("analysis-%1-%2").arg(family, QFileInfo(photo).completeBaseName()));
    }

    step(showPage(window, 3), QStringLiteral("page 3"));
    auto *multi = window->findChild<MImgAnalysisWidget *>(QStringLiteral("mimgcountWidget"));
    step(multi != nullptr, QStringLiteral("the multi-image page"));
    if (multi) {
        multi->addImageFiles(photos, 20);
        settle(3000);
        shoot(QStringLiteral("multi"));
    }
    QCoreApplication::exit(ok ? 0 : 1);
}

// The program's language names, as its settings store them.
QString languageSetting(const QString &code)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("de"), QStringLiteral("German")},  {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Russian")}, {QStringLiteral("sv"), QStringLiteral("Swedish")},
        {QStringLiteral("fr"), QStringLiteral("French")},  {QStringLiteral("es"), QStringLiteral("Spanish")},
        {QStringLiteral("it"), QStringLiteral("Italian")}, {QStringLiteral("pl"), QStringLiteral("Polish")},
    };
    return names.value(code, QStringLiteral("English"));
}

void startDriver()
{
    if (outFolder().isEmpty()) {
        say(QStringLiteral("SCREENS_OUT names no folder"));
        ::exit(2);
    }
    QDir().mkpath(outFolder());
    CF::SRTE_language(languageSetting(qEnvironmentVariable("SCREENS_LANG", QStringLiteral("en"))));
    const QString samples = qEnvironmentVariable("SCREENS_SAMPLES");
    if (!samples.isEmpty())
        CF::SRTE_folderPath(samples);
    QTimer::singleShot(0, qApp, &drive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
