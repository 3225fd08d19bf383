#include "kivdudavez.h"
#include "filedoor.h"
#include "ui_kivdudavez.h"

#include "analysis/eventsbetweensteps.h"
#include "hotplugmatcher.h"
#include "hotplugtable.h"
#include "pageplaceholder.h"
#include "pages.h"
#include "settings/settingdialog.h"
#include "ttabwidget.h"
#include "udevhotplugsource.h"
#include "windowfit.h"

#include "atomicfilewriter.h"
#include "driveenumerator.h"
#include "filebrowser/adbforwarder.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/foldertiles.h"
#include "live/rtdeviceconnection.h"
#include "live/rtdevicecontrols.h"
#include "live/usb/rtstate.h"

#include <cf.h>
#include <cu.h>
#include <kivcatalogue.h>
#include <dialogprovider.h>
#include <idlepixmapcachetrim.h>
#include <kitclock.h>
#include <temptoolrecords.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QStyle>
#include <QThreadPool>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

namespace {

// The alignment files the program writes there (AlignConfigFile).
bool isAlignConfigName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^AlignConfig[0-9]*\\.yaml$"));
    return pattern.match(name).hasMatch();
}

} // namespace

KivDudavez::KivDudavez(bool resizable, bool shadow, bool nativeFrame, QWidget *parent)
    : QFramelessMainWindow(parent, resizable, shadow, nativeFrame)
{
    CU::registerMainWindow(this);
    setMinimumSize(MinimumWindowSize);
    // Idle workers of the shared pool (file loads, folder listings) wait for
    // the next job without a deadline: a worker that expired would wake the
    // untouched program just to end itself.
    QThreadPool::globalInstance()->setExpiryTimeout(-1); // pool-door: no job
    // Nor is it woken minutes on end by Qt's pixmap cache trimming itself.
    new IdlePixmapCacheTrim(this);
    CF::SaveInfoINIT(this);
    loadLanguage(*CF::GRTE_language());

    ui = new Ui::KivDudavez;
    ui->setupUi(this);
    // The pages built on demand wait behind placeholders. The form leaves
    // the analysis page shown, so that showing the file browser below
    // starts the deferred page-change handling for it.
    for (const int index : {1, 3}) {
        auto *placeholder = new PagePlaceholder(index);
        placeholder->setObjectName(index == 1 ? QStringLiteral("rtAnalysisWidget")
                                              : QStringLiteral("mimgcountWidget"));
        ui->body->insertWidget(index, placeholder);
    }
    ui->body->setCurrentWidget(ui->analysisWidget);
    setWindowTitle(QString());
    framelessHelper()->setTitleBar(ui->header);
    ui->vLabl->setText(QStringLiteral("v 1.2.8"));
    repolishMaxButton(QStringLiteral("maxsize"));

    connect(framelessHelper(), SIGNAL(maximizedChanged(bool)), this, SLOT(maximizedChanged(bool)));

    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");

    sweepLeftovers();

    tTabwidget *tabs = ui->mainTabWidget;
    connect(tabs, &tTabwidget::selectTabIndex, this, &KivDudavez::showPage, Qt::DirectConnection);
    connect(tabs, &tTabwidget::settingBtnClicked, this, &KivDudavez::openSettingDailog);
    connect(ui->body, &QStackedWidget::currentChanged, this, &KivDudavez::delCurrentChanged);
    connect(this, &KivDudavez::USBStrongDiskSingnal, this, &KivDudavez::delUSBStrongDiskSingnal,
            Qt::QueuedConnection);
    connect(this, &KivDudavez::updateSettingParm, ui->analysisWidget, &AnalysisWidget::updateSettingParm);
    connect(ui->browseWidget, &ImageSys::imageSysAnalysis, this, &KivDudavez::mainDelImgAnalysis);
    connect(ui->analysisWidget, &AnalysisWidget::addModifyFileDir, this, &KivDudavez::toSaveFileDir);

    // Device notifications: the identification table of the application
    // folder, events from udev and the mount table.
    m_matcher = new HotplugMatcher(hotplugTableFromCatalogue());
    m_matcher->setMountedVolumes(&UdevHotplugSource::mountedVolumeRoots);
    // A live page not built yet has no link open and no failed attempt
    // behind it, so it can connect.
    m_matcher->setCanConnect([this] { return !m_livePage || m_livePage->canConnectDevice(); });
    m_hotplugSource = new UdevHotplugSource(this);
    connect(m_hotplugSource, &UdevHotplugSource::hotplugEvent, this, &KivDudavez::handleHotplugEvent);
    // Without udev there are no device events to name a camera before its
    // drive is mounted: the mount table alone then tells, through the drive
    // scan's own recognition of camera drives.
    if (!m_hotplugSource->start())
        m_matcher->setVolumesOnly(true, &KivDudavez::cameraVolumeModel);

    static QElapsedTimer monotonic;
    if (!monotonic.isValid())
        monotonic.start();
    setDeviceEventClock([] { return monotonic.elapsed(); });
    ui->body->setCurrentIndex(0);
}

RtAnalysis *KivDudavez::livePage()
{
    buildPage(1);
    placePage(1, m_livePage);
    return m_livePage;
}

MImgAnalysisWidget *KivDudavez::multiImagePage()
{
    buildPage(3);
    placePage(3, m_multiImagePage);
    return m_multiImagePage;
}

bool KivDudavez::buildPage(int index)
{
    if (index == 1 && !m_livePage) {
        auto *page = new RtAnalysis;
        connect(this, &KivDudavez::updateSettingParm, page->deviceControls(), &RtDeviceControls::updateUnits);
        connect(page, &RtAnalysis::addModifyFileDir, this, &KivDudavez::toSaveFileDir);
        connect(page, &RtAnalysis::fitDravikChangeKToC, this, &KivDudavez::fitDravikChangeKToC);
        m_livePage = page;
        return true;
    }
    if (index == 3 && !m_multiImagePage) {
        auto *page = new MImgAnalysisWidget;
        connect(page, &MImgAnalysisWidget::imageSysAnalysis, this, &KivDudavez::mainDelImgAnalysis);
        connect(this, &KivDudavez::updateSettingParm, page, &MImgAnalysisWidget::updateSettingParm);
        m_multiImagePage = page;
        return true;
    }
    return false;
}

void KivDudavez::showPage(int index)
{
    // A page's first showing is two steps of some tens of milliseconds on
    // the GUI thread: building the page on its own, then putting it into
    // the body, showing it and laying the window out. The events run
    // between them. A page asked for meanwhile (a camera plugged in) wins.
    const bool built = buildPage(index);
    if (built)
        runEventsBetweenSteps();
    if (index == 1)
        livePage();
    else if (index == 3)
        multiImagePage();
    if (built && ui->mainTabWidget->buttonGroup()->checkedId() != index)
        return;
    ui->body->setCurrentIndex(index);
}

void KivDudavez::placePage(int index, QWidget *page)
{
    if (ui->body->widget(index) == page)
        return;
    // The page takes the placeholder's slot. Pages are switched through the
    // tab bar, which builds the page first, so the placeholder is normally
    // not the shown page and no page change is signalled.
    QWidget *placeholder = ui->body->widget(index);
    page->setObjectName(placeholder->objectName());
    const bool shown = ui->body->currentWidget() == placeholder;
    ui->body->insertWidget(index, page);
    if (shown)
        ui->body->setCurrentWidget(page);
    ui->body->removeWidget(placeholder);
    delete placeholder;
}

KivDudavez::~KivDudavez()
{
    delete m_matcher;
    delete ui;
}

tTabwidget *KivDudavez::tabBar() const
{
    return ui->mainTabWidget;
}

QWidget *KivDudavez::closeButton() const
{
    return ui->btnMenu_Close;
}

QStackedWidget *KivDudavez::body() const
{
    return ui->body;
}

QString KivDudavez::languageFileName(const QString &language)
{
    return CU::languageFileName(language);
}

void KivDudavez::setDeviceEventClock(std::function<qint64()> nowMs)
{
    m_deviceEventClock = std::move(nowMs);
    m_deviceDebounce.reset(m_deviceEventClock());
}

QString KivDudavez::qtLanguageCode(const QString &language)
{
    QString code = languageFileName(language);
    code.remove(0, int(qstrlen("main_")));
    code.chop(int(qstrlen(".qm")));
    // the Czech texts live in a file named after another locale
    if (code == QLatin1String("es_CZ") || code == QLatin1String("cs_CZ"))
        return QStringLiteral("cs");
    return code;
}

void KivDudavez::loadLanguage(const QString &language)
{
    if (!m_translator)
        m_translator = new QTranslator(this);
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(this);
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/kivtranslation/main/")
        + languageFileName(language);
    // Reinstalling makes every window translate itself again; a failed load
    // leaves the translator empty and the texts as they are. Qt's catalogue
    // goes in first so that the suite's own texts win where both have one.
    QCoreApplication::removeTranslator(m_qtTranslator);
    QCoreApplication::removeTranslator(m_translator);
    m_qtTranslator->load(QStringLiteral("qt_") + qtLanguageCode(language),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(m_qtTranslator);
    m_translator->load(path);
    QCoreApplication::installTranslator(m_translator);
}

QString KivDudavez::alignConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/KivDudavez/SystemCON") + QStringLiteral("/config");
}

QString KivDudavez::voiceRecordFolder()
{
    return FileDoor::privateFolder();
}

void KivDudavez::sweepLeftovers()
{
    // only what the program left there, by its exact names; links and any
    // other file stay, and nothing is said of them
    QDir().mkpath(alignConfigFolder());
    FileDoor::removeOwnFiles(alignConfigFolder(), isAlignConfigName);
    FileDoor::removeOwnFiles(voiceRecordFolder(), FileDoor::isRecordingName);
    // new copies of files the suite writes that a killed save left beside
    // their targets
    const QString album = *CF::GRTE_folderPath();
    for (const QString &folder : {album, album + QStringLiteral("/DCIM"), *CF::GRTE_PDFPath(),
                                  *CF::GRTE_MimgFilePath(), alignConfigFolder()})
        AtomicFileWriter::removeStaleCopies(folder);
}

void KivDudavez::toSaveFileDir(QString dir)
{
    m_changedFolders.insert(dir);
}

void KivDudavez::fitDravikChangeKToC()
{
    if (*CF::GRTE_UnitTemp() == QLatin1String("K")) {
        CF::SRTE_UnitTemp(QStringLiteral("℃"));
        emit updateSettingParm();
    }
}

void KivDudavez::on_btnMenu_Min_clicked()
{
    framelessHelper()->showMinimized();
}

void KivDudavez::on_btnMenu_Max_clicked()
{
    framelessHelper()->switchMaximizedNormal();
}

void KivDudavez::on_btnMenu_Close_clicked()
{
    close();
}

void KivDudavez::repolishMaxButton(const QString &type)
{
    ui->btnMenu_Max->setProperty("type", type);
    ui->btnMenu_Max->style()->unpolish(ui->btnMenu_Max);
    ui->btnMenu_Max->style()->polish(ui->btnMenu_Max);
}

void KivDudavez::maximizedChanged(bool max)
{
    repolishMaxButton(max ? QStringLiteral("restore") : QStringLiteral("maxsize"));
}

void KivDudavez::openSettingDailog()
{
    const QString unitTemp = *CF::GRTE_UnitTemp();
    const QString unitDistance = *CF::GRTE_UnitDistence();
    const QString language = *CF::GRTE_language();

    const KivDevType live = m_livePage ? m_livePage->currentDevType() : KivDevType(RtState::devType());
    const bool noKelvin = !KivCatalogue::liveFacts(live).kelvin;
    SettingDialog dialog(noKelvin, true, true, true, this);
    // The dialog is made for a large screen; on a smaller one it opens
    // within the screen's available area, its title bar and close button in
    // sight.
    if (const QScreen *shown = screen())
        WindowFit::apply(&dialog, dialog.minimumSizeHint(), shown->availableGeometry());
    if (DialogProvider::current()->execDialog(dialog) != QDialog::Accepted)
        return;
    if (*CF::GRTE_UnitTemp() != unitTemp || *CF::GRTE_UnitDistence() != unitDistance)
        emit updateSettingParm();
    if (*CF::GRTE_language() != language)
        loadLanguage(*CF::GRTE_language());
}

void KivDudavez::delCurrentChanged(int index)
{
    // A placeholder shown here is gone once its page is built. A page chosen
    // before the window is first shown is laid out by that showing: laying
    // it out again would paint the whole window a second time, late.
    const QPointer<QWidget> page = isVisible() ? ui->body->widget(index) : nullptr;
    QTimer::singleShot(10, this, [this, page, index] { afterPageChanged(page.data(), index); });
}

void KivDudavez::afterPageChanged(QWidget *page, int index)
{
    if (page) {
        // Two resizes make the page lay itself out again at its own size.
        const QSize size = page->size();
        page->resize(size - QSize(1, 1));
        page->resize(size);
    }
    m_currentIndex = index;
    // The multi-image page reads its files again when it is shown.
    if (m_multiImagePage)
        m_multiImagePage->delTabCurrentChanged(index);
    if (m_deviceSwitch || index != 0) {
        m_deviceSwitch = false;
        return;
    }
    // The file browser lists its shown folder again when it is among these.
    const QSet<QString> changed = m_changedFolders;
    m_changedFolders.clear();
    ui->browseWidget->tiles().foldersChanged(changed);
    m_deviceSwitch = false;
}

void KivDudavez::mainDelImgAnalysis(QString filePath)
{
    ui->mainTabWidget->selectTabwidget(2);
    ui->analysisWidget->delImgAnalysis(filePath);
}

QString KivDudavez::cameraVolumeModel(const QString &root)
{
    const QString wanted = QDir::cleanPath(root);
    const QMap<QString, QString> drives = DriveEnumerator::current()->enumUsbDisks();
    for (auto it = drives.constBegin(); it != drives.constEnd(); ++it) {
        if (QDir::cleanPath(it.key()) != wanted)
            continue;
        const int type = CU::getKivdevTypeFormUsb(it.value());
        if (type == -1)
            return QString();
        const QString name = CU::getKivdevName(type);
        return name.isEmpty() ? it.value() : name;
    }
    return QString();
}

void KivDudavez::handleHotplugEvent(const HotplugEvent &event)
{
    const HotplugMatcher::Outcome outcome = m_matcher->handle(event);
    if (outcome.connectFlag != HotplugMatcher::NoEvent)
        emit USBStrongDiskSingnal(outcome.connectFlag, outcome.devName);
}

void KivDudavez::delUSBStrongDiskSingnal(qint8 connectFlag, QString devName)
{
    if (!m_deviceDebounce.accept(m_deviceEventClock()))
        return;
    switch (connectFlag) {
    case HotplugMatcher::DiskMounted:
        if (m_currentIndex != 0) {
            m_deviceSwitch = true;
            ui->mainTabWidget->selectTabwidget(0);
        }
        ui->browseWidget->drives().deviceChanged();
        break;
    case HotplugMatcher::DiskRemoved:
        ui->browseWidget->drives().deviceChanged();
        break;
    case HotplugMatcher::LivePlugged:
        if (m_currentIndex != 1) {
            m_deviceSwitch = true;
            ui->mainTabWidget->selectTabwidget(1);
        }
        livePage()->connection()->hotPlug(2, devName);
        break;
    case HotplugMatcher::LiveUnplugged:
        // the page lists its cameras again, so it is needed now
        livePage()->connection()->hotPlug(4, devName);
        break;
    default:
        break;
    }
}

void KivDudavez::killAdbProcess()
{
    // Only an adb server that a run of the file browser's adb started ends,
    // by its own "adb kill-server"; one that was running before, or that
    // another program started, is left alone. The run has a thread of its
    // own, which the program's end gives the moment of its jobs: the close
    // itself waits for nothing.
    AdbForwarder::endStartedServerLater();
}

void KivDudavez::finishWorkNow()
{
    if (m_livePage)
        m_livePage->finishRecording();
}

void KivDudavez::closeEvent(QCloseEvent *event)
{
    // edits not yet in their files are saved or dropped, or keep the program open
    if (!ui->analysisWidget->confirmCloseAll() || (m_multiImagePage && !m_multiImagePage->confirmDiscard())) {
        event->ignore();
        return;
    }
    disconnect(this, &KivDudavez::USBStrongDiskSingnal, this, &KivDudavez::delUSBStrongDiskSingnal);
    if (m_hotplugSource)
        m_hotplugSource->stop();
    try {
        if (m_livePage)
            m_livePage->closeDevice();
        killAdbProcess();
    } catch (...) {
        // Closing goes on whatever failed on the way.
    }
    event->accept();
}

void KivDudavez::changeEvent(QEvent *event)
{
    QFramelessMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui)
        ui->retranslateUi(this);
}
