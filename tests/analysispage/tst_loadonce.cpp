// Every family's window opens its file one way, through the page's add
// tile: the window opens the file once, and a damaged file gets the
// window's one message and stays as it was. One row per registered family
// and kind of file; a family without a fixture here fails its row.
//
// The opens are counted by the kernel (inotify on the file), from the
// moment the page makes the window in its stack until the add ends, so the
// page's own look at the file (its probe, the tile's picture) is not
// counted.

#include "analysis/analysislistwidget.h"
#include "analysispagedriver.h"
#include "familyphotos.h"

#include "analysiswindowfamilies.h"
#include "camerafilebuilder.h"
#include "camerafileerror.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <analysiswindowregistry.h>
#include <kivcatalogue.h>

#include <QCryptographicHash>
#include <QHash>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>

namespace {

QByteArray sha(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Counts the opens of one file as the kernel reports them.
class OpenCounter
{
public:
    explicit OpenCounter(const QString &path)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            // the closes keep two opens apart: the kernel merges an event
            // into an unread one just like it
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    // The opens since the last call.
    int take()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opens;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// Takes the page's opens when the page makes a window in its stack.
class WindowMadeFilter : public QObject
{
public:
    explicit WindowMadeFilter(OpenCounter *counter)
        : m_counter(counter)
    {
    }
    int pageOpens = -1;   // before the window was made; -1 while none was

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && pageOpens < 0
            && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            pageOpens = m_counter->take();
        return QObject::eventFilter(watched, event);
    }

private:
    OpenCounter *m_counter;
};

} // namespace

class TestLoadOnce : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowReadsItsFileOnce_data();
    void windowReadsItsFileOnce();

private:
    QTemporaryDir m_home;
    int m_fileCount = 0;
};

void TestLoadOnce::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestLoadOnce::windowReadsItsFileOnce_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    for (const QString &family : analysisWindowFamilyNames()) {
        QTest::newRow(qPrintable(family + QStringLiteral(" photo"))) << family << false << QString();
        QTest::newRow(qPrintable(family + QStringLiteral(" damaged")))
            << family << true << CameraFileError::damaged();
    }
}

void TestLoadOnce::windowReadsItsFileOnce()
{
    QFETCH(QString, family);
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    const std::function<FamilyPhoto()> sample = familyPhoto(family);
    QVERIFY2(sample, "no sample file for this family");
    const FamilyPhoto photo = sample();
    const QByteArray bytes = damaged ? photo.bytes.right(photo.damagedTail) : photo.bytes;
    QVERIFY(bytes.size() < photo.bytes.size() || !damaged);

    const QString path = AnalysisPageDriver::writeFile(m_home.filePath(QStringLiteral("album/L%1").arg(++m_fileCount)),
                                                       QStringLiteral("IMG_20240107_101010") + photo.suffix, bytes);
    QVERIFY(!path.isEmpty());
    const QByteArray before = sha(path);

    ScriptedDialogProvider dialogs;
    KivDudavez main;
    main.resize(1366, 768);
    AnalysisPageDriver page(&main, &dialogs);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *stack = page.page()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    OpenCounter opens(path);
    QVERIFY(opens.isValid());
    WindowMadeFilter made(&opens);
    stack->installEventFilter(&made);
    dialogs.answerText(path);
    if (damaged)
        dialogs.answerButton(QMessageBox::Ok);
    page.clickAddTile();
    AnalysisWindowAdapter *adapter = page.currentAdapter();
    stack->removeEventFilter(&made);

    QVERIFY2(made.pageOpens >= 0, "the page made no window");
    if (!damaged && adapter) {
        // the tile's picture is read after the window's one read, off the
        // GUI thread: wait for it, so that its open is counted, once
        auto *list = page.page()->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        QVERIFY(list);
        QTRY_COMPARE(list->tilePicturesPending(), 0);
        QCOMPARE(opens.take(), 2);
    } else {
        QCOMPARE(opens.take(), 1);
    }
    // the page's file dialog, then the window's message for a damaged file
    QCOMPARE(dialogs.questions().size(), damaged ? 2 : 1);
    if (damaged) {
        QCOMPARE(adapter, nullptr);
        const ScriptedDialogProvider::Question q = dialogs.questions().last();
        QCOMPARE(q.icon, QMessageBox::Critical);
        QCOMPARE(q.title, QStringLiteral("分析"));
        QCOMPARE(q.text, CameraFileError::aboutFile(path, message));
        QCOMPARE(q.answered, true);
    } else {
        QVERIFY(adapter);
    }
    QCOMPARE(sha(path), before);
}

QTEST_MAIN(TestLoadOnce)
#include "tst_loadonce.moc"
