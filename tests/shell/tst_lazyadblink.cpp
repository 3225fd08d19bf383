// The program starts without Qt Network and the Kerberos libraries it brings:
// the adb-linked camera's socket client is a module loaded with the first
// connection to such a camera. Here the main window is made as the program
// makes it (its own adb link, adb found on PATH, the file browser's scan at
// start-up), with a stand-in adb and a camera on a loopback socket that this
// test serves without Qt Network, so that whatever maps the library is the
// program. A test process loads a module once: the functions run in order,
// the module's first load last.

#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/imagesys.h"
#include "shell/kivdudavez.h"
#include "trywait.h"

#include <driveenumerator.h>
#include <mappedobjects.h>
#include <nodrives.h>
#include <messagecatcher.h>
#include <scripteddialogprovider.h>

#include <QtTest>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include "nodrives.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace {

using MappedObjects::mapped;

// What a program that talks TCP maps and one that does not, does not.
const QList<QByteArray> kNetworkLibraries{"libQt5Network", "libgssapi_krb5", "libkrb5", "libthermviewadb"};

QByteArray be32(quint32 v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// The adb camera's end of the forwarded port on 127.0.0.1, on plain POSIX
// sockets watched by the event loop: one connection at a time, the QR list
// answered with one folder, a page of thumbnails with an empty page.
class LoopbackCamera
{
public:
    LoopbackCamera()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), size) != 0
            || ::listen(m_listen, 4) != 0
            || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_acceptor = std::make_unique<QSocketNotifier>(m_listen, QSocketNotifier::Read);
        QObject::connect(m_acceptor.get(), &QSocketNotifier::activated, [this] { accept(); });
    }
    ~LoopbackCamera()
    {
        dropPeer();
        m_acceptor.reset();
        if (m_listen >= 0)
            ::close(m_listen);
    }

    quint16 port() const { return m_port; }
    int connections() const { return m_connections; }
    QList<char> commands() const { return m_commands; }

private:
    void accept()
    {
        const int peer = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;
        dropPeer();
        m_peer = peer;
        m_buffer.clear();
        ++m_connections;
        m_reader = std::make_unique<QSocketNotifier>(m_peer, QSocketNotifier::Read);
        QObject::connect(m_reader.get(), &QSocketNotifier::activated, [this] { read(); });
    }

    void read()
    {
        char chunk[4096];
        const ssize_t n = ::recv(m_peer, chunk, sizeof chunk, 0);
        if (n <= 0) {
            dropPeer();
            return;
        }
        m_buffer.append(chunk, int(n));
        // a request: command, 4-byte length L, L bytes of JSON, CR LF
        while (m_buffer.size() >= 5) {
            const auto *u = reinterpret_cast<const unsigned char *>(m_buffer.constData());
            const int length = int((quint32(u[1]) << 24) | (quint32(u[2]) << 16) | (quint32(u[3]) << 8) | u[4]);
            if (m_buffer.size() < 5 + length + 2)
                break;
            const char command = m_buffer.at(0);
            m_buffer.remove(0, 5 + length + 2);
            m_commands.append(command);
            QByteArray reply;
            if (command == 3) {
                const QByteArray json = R"({"qrList":[{"folderName":"North","qrCode":"Q-N"}]})";
                reply = QByteArray(1, 3) + be32(quint32(json.size())) + json + "\r\n";
            } else if (command == 1) {
                reply = QByteArray(1, 1) + be32(0) + "\r\n";
            }
            if (!reply.isEmpty())
                ::send(m_peer, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
        }
    }

    void dropPeer()
    {
        m_reader.reset();
        if (m_peer >= 0)
            ::close(m_peer);
        m_peer = -1;
    }

    int m_listen = -1;
    int m_peer = -1;
    quint16 m_port = 0;
    int m_connections = 0;
    QByteArray m_buffer;
    QList<char> m_commands;
    std::unique_ptr<QSocketNotifier> m_acceptor;
    std::unique_ptr<QSocketNotifier> m_reader;
};

} // namespace

class TestLazyAdbLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // first: they check what the process has not loaded yet
    void startsWithoutTheNetwork_data();
    void startsWithoutTheNetwork();
    void missingModuleIsSaid();
    // last: it loads the module
    void firstConnectionLoadsTheNetwork();

private:
    // The main window as the program makes it, with adb of the given mode on
    // PATH (none when mode is empty) and its link pointed at camera's port;
    // shown and painted.
    std::unique_ptr<KivDudavez> startProgram(const QString &mode, quint16 cameraPort, const QByteArray &module);
    // Waits until the file browser's scan at start-up has ended.
    void waitForStartScan(KivDudavez &window);

    std::shared_ptr<NoDrives> m_drives;
    QTemporaryDir m_home;
    QTemporaryDir m_tools;
    QByteArray m_path;
};

void TestLazyAdbLink::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    QVERIFY(m_tools.isValid());
    QVERIFY(QDir().mkpath(m_tools.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"),
                        m_tools.filePath(QStringLiteral("bin/adb"))));
    QVERIFY(QFile::setPermissions(m_tools.filePath(QStringLiteral("bin/adb")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // PATH holds the stand-in or nothing: whatever adb this machine has is
    // never run
    QVERIFY(QDir().mkpath(m_tools.filePath(QStringLiteral("empty"))));
    m_path = qgetenv("PATH");
    for (const QByteArray &name : kNetworkLibraries)
        QVERIFY2(!mapped(name), name.constData());
}

void TestLazyAdbLink::cleanup()
{
    qputenv("PATH", m_path);
    qunsetenv("FAKEADB_MODE");
    qunsetenv("FAKEADB_LOG");
    PellamLink::setFactory(nullptr);
}

std::unique_ptr<KivDudavez> TestLazyAdbLink::startProgram(const QString &mode, quint16 cameraPort,
                                                          const QByteArray &module)
{
    qputenv("PATH", QFile::encodeName(m_tools.filePath(mode.isEmpty() ? QStringLiteral("empty") : QStringLiteral("bin"))));
    qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    QFile::remove(m_tools.filePath(QStringLiteral("adb.log")));
    qputenv("FAKEADB_LOG", QFile::encodeName(m_tools.filePath(QStringLiteral("adb.log"))));
    PellamLink::setFactory(&AdbPellamLink::make);
    auto window = std::make_unique<KivDudavez>();
    auto *page = window->findChild<ImageSys *>();
    auto *link = page ? qobject_cast<AdbPellamLink *>(page->adbCamera().link()) : nullptr;
    if (!link)
        return nullptr;
    m_drives = std::make_shared<NoDrives>();
    page->drives().setEnumerator(m_drives);
    AdbLinkConfig config = link->request()->config();
    config.localPort = cameraPort;
    config.clientModule = module;
    link->request()->setConfig(config);
    window->show();
    if (!TestLimit::windowExposed(window.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

void TestLazyAdbLink::waitForStartScan(KivDudavez &window)
{
    auto *page = window.findChild<ImageSys *>();
    QVERIFY(page);
    TV_TRY_VERIFY(m_drives->calls() > 0);
    TV_TRY_VERIFY(!page->activity().isBusy());
    if (qgetenv("FAKEADB_MODE") != "")
        QVERIFY(QFile::exists(m_tools.filePath(QStringLiteral("adb.log"))));
}

void TestLazyAdbLink::startsWithoutTheNetwork_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("no adb") << QString();
    QTest::newRow("adb, no camera") << QStringLiteral("nodevice");
    QTest::newRow("adb failing") << QStringLiteral("nodaemon");
}

// The window paints without the network, and the scan at start-up, which runs
// adb, does not load it where no camera is.
void TestLazyAdbLink::startsWithoutTheNetwork()
{
    QFETCH(QString, mode);
    LoopbackCamera camera;
    QVERIFY(camera.port());
    ScriptedDialogProvider dialogs;
    std::unique_ptr<KivDudavez> window = startProgram(mode, camera.port(), THERMVIEW_ADB_MODULE);
    QVERIFY(window);
    for (const QByteArray &name : kNetworkLibraries)
        QVERIFY2(!mapped(name), (name + " was loaded with the main window").constData());

    waitForStartScan(*window);
    for (const QByteArray &name : kNetworkLibraries)
        QVERIFY2(!mapped(name), (name + " was loaded by the scan at start-up").constData());
    QCOMPARE(camera.connections(), 0);
}

// Without its module the camera cannot be reached: the page says so, no
// group stays connected, and nothing else goes.
void TestLazyAdbLink::missingModuleIsSaid()
{
    LoopbackCamera camera;
    QVERIFY(camera.port());
    ScriptedDialogProvider dialogs;
    std::unique_ptr<KivDudavez> window = startProgram(QStringLiteral("port"), camera.port(),
                                                      "libthermviewnosuchadb.so");
    QVERIFY(window);
    waitForStartScan(*window);
    auto *page = window->findChild<ImageSys *>();
    QCOMPARE(page->drives().connectedGroup(), -1);
    QCOMPARE(camera.connections(), 0);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text,
             QStringLiteral("连接失败!\n缺少 adb 相机的连接组件，无法连接相机"));
    for (const QByteArray &name : kNetworkLibraries)
        QVERIFY2(!mapped(name), name.constData());
}

// adb lists a camera: the scan at start-up connects it, and that first
// connection loads the module, which asks the camera for its folders. The
// link's and the module's diagnostics stay out of the user's terminal.
void TestLazyAdbLink::firstConnectionLoadsTheNetwork()
{
    MessageCatcher messages;
    LoopbackCamera camera;
    QVERIFY(camera.port());
    ScriptedDialogProvider dialogs;
    std::unique_ptr<KivDudavez> window = startProgram(QStringLiteral("port"), camera.port(), THERMVIEW_ADB_MODULE);
    QVERIFY(window);
    QVERIFY2(!mapped("libQt5Network"), "the network was loaded with the main window");
    waitForStartScan(*window);
    auto *page = window->findChild<ImageSys *>();
    QCOMPARE(page->drives().connectedGroup(), 0);
    QCOMPARE(camera.connections(), 1);
    QVERIFY(camera.commands().contains(char(3)));
    QCOMPARE(dialogs.questions().size(), 0);
    QVERIFY(mapped("libthermviewadb"));
    QVERIFY(mapped("libQt5Network"));
    const QStringList prints = messages.of(QtDebugMsg);
    QVERIFY2(prints.isEmpty(), qPrintable(prints.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLazyAdbLink)
#include "tst_lazyadblink.moc"
