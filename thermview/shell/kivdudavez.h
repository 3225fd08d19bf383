#pragma once

#include <QSize>

#include "hotplugmatcher.h"
#include "qframelessmainwindow.h"

#include <functional>
#include <QSet>
#include <QString>

class HotplugMatcher;
class MImgAnalysisWidget;
class QStackedWidget;
class QTranslator;
class RtAnalysis;
class UdevHotplugSource;
class tTabwidget;
struct HotplugEvent;
namespace Ui {
class KivDudavez;
}

// The program's one main window: a dark title header with the tab bar and
// the window buttons over a stacked body of the four pages. It loads the
// user's language, sweeps what earlier runs left behind, wires the pages to
// one another, defers the work that follows a page switch, recognises
// cameras as they are plugged in and out, and ends the live link and the adb
// server it started when it closes.
//
// The live page (1) and the multi-image page (3) are built when they are
// first shown or first needed: until then a placeholder holds their slot in
// the body, and the window answers for them as a page without a camera and
// without files would. A page built later comes up in the language and the
// settings of that moment, as it reads both when it is built.
class KivDudavez : public QFramelessMainWindow
{
    Q_OBJECT
public:
    // The window is never made smaller than this: the smallest screen it is
    // laid out for, where every page, tab name and tool button still fits.
    static constexpr QSize MinimumWindowSize{1024, 640};

    explicit KivDudavez(bool resizable = true, bool shadow = true, bool nativeFrame = true,
                        QWidget *parent = nullptr);
    ~KivDudavez() override;

    void loadLanguage(const QString &language);
    // Replaces the monotonic millisecond clock of the device-event debounce
    // (tests); the debounce starts again from its present reading.
    void setDeviceEventClock(std::function<qint64()> nowMs);
    void killAdbProcess();
    void afterPageChanged(QWidget *page, int index);

    // The translation file of a stored language text ("main_de.qm", ...).
    static QString languageFileName(const QString &language);
    // The language code of Qt's own catalogue ("qt_<code>.qm") for a stored
    // language text: "de", "pl", ...; the Czech file's language is "cs".
    static QString qtLanguageCode(const QString &language);
    // The start-up sweeps: alignment files left in the documents folder's
    // configuration folder, voice recordings left in the temporary folder,
    // and the new copies a killed save left beside its target in the album,
    // its DCIM folder and the report and multi-image folders.
    static QString alignConfigFolder();
    static QString voiceRecordFolder();
    static void sweepLeftovers();

    // The work the end of the session must not cut, ended at once: a live
    // recording is finished whole (index, trailer, note). For the session
    // end's watcher (SessionEndWatcher), as the program's start sets it up.
    void finishWorkNow();

    int currentPageIndex() const { return m_currentIndex; }
    QSet<QString> changedFolders() const { return m_changedFolders; }
    bool deviceSwitchFlag() const { return m_deviceSwitch; }
    tTabwidget *tabBar() const;
    // The close button of the window's title header.
    QWidget *closeButton() const;
    QStackedWidget *body() const;
    HotplugMatcher *hotplugMatcher() const { return m_matcher; }

    // Feeds one normalised device notification to the hot-plug rules; the
    // platform source calls it, and so can tests.
    void handleHotplugEvent(const HotplugEvent &event);
    // The model of the camera drive mounted at root, "" for any other volume.
    static QString cameraVolumeModel(const QString &root);

signals:
    void USBStrongDiskSingnal(qint8 connectFlag, QString devName);
    void updateSettingParm();

public slots:
    void toSaveFileDir(QString dir);
    void fitDravikChangeKToC();
    void on_btnMenu_Min_clicked();
    void on_btnMenu_Max_clicked();
    void on_btnMenu_Close_clicked();
    void maximizedChanged(bool max);
    void openSettingDailog();
    void delCurrentChanged(int index);
    void mainDelImgAnalysis(QString filePath);
    void delUSBStrongDiskSingnal(qint8 connectFlag, QString devName);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void repolishMaxButton(const QString &type);
    // The live page and the multi-image page, built and put into their slot
    // of the body (and wired to the window) on the first call.
    RtAnalysis *livePage();
    MImgAnalysisWidget *multiImagePage();
    // Builds and wires the page of that body index if it is one built on
    // demand and not built yet, without putting it into the body; whether
    // it built it.
    bool buildPage(int index);
    // The tab bar's choice: the page of that body index, built first when
    // it is not built yet.
    void showPage(int index);
    // Puts a built page into its slot in place of the placeholder; nothing
    // when it is there already.
    void placePage(int index, QWidget *page);

    Ui::KivDudavez *ui = nullptr;
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr;   // Qt's own texts: dialogs, standard buttons
    // Device events closer together than the debounce interval are dropped;
    // the clock gives monotonic milliseconds.
    std::function<qint64()> m_deviceEventClock;
    HotplugDebounce m_deviceDebounce;
    int m_currentIndex = 0;
    bool m_deviceSwitch = false;
    QSet<QString> m_changedFolders;
    HotplugMatcher *m_matcher = nullptr;
    UdevHotplugSource *m_hotplugSource = nullptr;
    RtAnalysis *m_livePage = nullptr;          // none until built
    MImgAnalysisWidget *m_multiImagePage = nullptr;
};
