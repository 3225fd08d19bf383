#pragma once

// Drives page 2 of the real main window as a user does: a camera file is
// added with the page's add tile and its file dialog, the family window the
// page made for it is reached through the page's record and its adapter,
// and the object is removed with the page's own toolbar button. Header only;
// for tests that link thermviewlib and testsupport. Dialogs go through the
// scripted provider the test owns.
//
//   AnalysisPageDriver::prepareProgram(home);   // once, in initTestCase
//   ScriptedDialogProvider dialogs;
//   KivDudavez main;
//   AnalysisPageDriver page(&main, &dialogs);
//   AnalysisWindowAdapter *adapter = page.addFile(path);

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "analysis/analysiswindowfactory.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include <alignsettingfile.h>
#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <cf.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

inline void analysisPageDriverInitResources()
{
    // the pictures the program registers at start
    Q_INIT_RESOURCE(shell);
    initLiveResources();
}

class AnalysisPageDriver
{
public:
    // Shows the main window and goes to page 2 through the tab bar.
    AnalysisPageDriver(KivDudavez *window, ScriptedDialogProvider *dialogs)
        : m_window(window)
        , m_dialogs(dialogs)
    {
        m_page = m_window->findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
        showPage();
    }

    // Shows the main window (again, after it was closed) on page 2.
    void showPage()
    {
        m_window->show();
        m_window->tabBar()->selectTabwidget(2);
    }

    // What the program sets up before its first window, inside home: the
    // settings file, the documents folder (alignment files), ℃, the album
    // folder, and timers of fixed length that fire at once. True when every
    // path lies inside home.
    static bool prepareProgram(const QTemporaryDir &home)
    {
        analysisPageDriverInitResources();
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
        CF::setStoreFilePath(home.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_UnitTemp(QStringLiteral("℃"));
        CF::SRTE_folderPath(home.filePath(QStringLiteral("album")));
        KitClock::setTimeScale(0.0);
        return home.isValid() && AlignSettingFile::configFolder().startsWith(home.path());
    }

    // Writes bytes as folder/name (the folder is made); the path, or empty.
    static QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
    {
        if (!QDir().mkpath(folder))
            return QString();
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AnalysisWidget *page() const { return m_page; }
    KivDudavez *mainWindow() const { return m_window; }
    AnalysisListWidget *list() const
    {
        return m_page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
    }

    // Clicks the add tile and answers its file dialog with path. Answers
    // for the questions that follow (an object already there, a full list,
    // unsaved changes) are queued by the caller beforehand. The adapter of
    // the page's current object afterwards (null when there is none).
    AnalysisWindowAdapter *addFile(const QString &path)
    {
        m_dialogs->answerText(path);
        clickAddTile();
        return currentAdapter();
    }

    // Adds path as addFile does, for a file the page cannot open: the message
    // box that follows the file dialog is answered. The questions asked.
    QList<ScriptedDialogProvider::Question> addRefusedFile(const QString &path)
    {
        const int before = m_dialogs->questions().size();
        m_dialogs->answerText(path);
        m_dialogs->answerButton(QMessageBox::Ok);
        clickAddTile();
        return m_dialogs->questions().mid(before);
    }

    // The add tile of the object list (the page's file dialog follows).
    void clickAddTile()
    {
        AnalysisListWidget *objects = list();
        const QModelIndex tile = objects->objModel()->index(objects->objModel()->rowCount() - 1, 0);
        QTest::mouseClick(objects->viewport(), Qt::LeftButton, {}, objects->visualRect(tile).center());
    }

    // The toolbar's remove button for the selected object.
    void clickRemove()
    {
        m_page->findChild<QAbstractButton *>(QStringLiteral("rmImgButton"))->click();
    }

    AnalysisWindowAdapter *adapterAt(int index) const
    {
        const AnalysisObjRecord *record = m_page->objectRecord(index);
        return record ? record->window : nullptr;
    }
    AnalysisWindowAdapter *currentAdapter() const { return adapterAt(m_page->currentObjectIndex()); }
    AnalysisWindowBase *currentWindow() const
    {
        AnalysisWindowAdapter *adapter = currentAdapter();
        return adapter ? adapter->window() : nullptr;
    }
    // The window the page's stack shows.
    QWidget *shownWidget() const
    {
        return m_page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
    }

private:
    KivDudavez *m_window;
    ScriptedDialogProvider *m_dialogs;
    AnalysisWidget *m_page = nullptr;
};

// The main window on page 2 with one file added through the page's own add
// tile and file dialog, and the family window the page made for it.
struct AnalysisPageSession
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    AnalysisWidget *page = nullptr;
    AnalysisWindowBase *analysis = nullptr;
    // when set, the page makes its windows through it
    std::unique_ptr<AnalysisWindowFactory> factory;

    bool open(const QString &path)
    {
        window.resize(1366, 768);
        window.show();
        if (!TestLimit::windowExposed(&window))
            return false;
        AnalysisPageDriver driver(&window, &dialogs);
        page = driver.page();
        if (page && factory)
            page->setWindowFactory(std::move(factory));
        if (!page || !driver.addFile(path))
            return false;
        analysis = driver.currentWindow();
        return analysis != nullptr;
    }

    GraphicsView *view() const { return analysis->findChild<GraphicsView *>(); }

    // A button of the window, pressed and released as the user's mouse does.
    void click(const char *button)
    {
        auto *b = analysis->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    // Save as onto target through the window's button and the file dialog,
    // yes to replacing what is there (questions: the load's, the file name,
    // the replacement).
    void saveAsOnto(const QString &target)
    {
        dialogs.answerText(target);
        dialogs.answerButton(QMessageBox::Yes);
        click("toSaveM");
    }

    // The loaded file opened anew (the page asks first).
    bool reload(const QString &path)
    {
        dialogs.answerButton(QMessageBox::Yes);
        window.mainDelImgAnalysis(path);
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        analysis = qobject_cast<AnalysisWindowBase *>(stack->currentWidget());
        return analysis != nullptr;
    }
};
