// The adb camera client on its own thread against the loopback camera:
// connecting, QR lists, thumbnail pages, downloads however the replies are
// cut, cancelling, the watchdog, page-side and camera-side closes, broken
// replies and calls made while another one waits.
#include "adbcameraserver.h"
#include "atomicfilewriter.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "trywait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xff);
    // CR LF inside the data: only the lengths may tell where a reply ends.
    if (size > 10) {
        bytes[5] = '\r';
        bytes[6] = '\n';
    }
    return bytes;
}

const char *kQrJson = R"({"qrList":[{"folderName":"北区","qrCode":"Q-N"},{"folderName":"南区","qrCode":"Q-S"}]})";
} // namespace

Q_DECLARE_METATYPE(AdbCameraServer::Copies)

class TestAdbClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void qrList_data();
    void qrList();
    void qrListWithoutBothListsFails_data();
    void qrListWithoutBothListsFails();
    void connectWithoutCameraFails();

    void thumbnailPages_data();
    void thumbnailPages();
    void emptyPage();
    void namesFromTheCameraNeverLeaveTheCacheFolder();

    void download_data();
    void download();
    void downloadKeepsExistingFiles();
    void downloadRefusesUnsafeNames();
    void downloadNeedsAConnection();
    void cancelLeavesNoFileAndKeepsTheLinkInStep();
    void cameraCloseDuringDownload();

    void pageCloseIsNotReportedCameraCloseIs();
    void watchdogEndsASilentRequest();
    void watchdogEndsAStalledThumbnailPage();
    void overlongReplyResyncsTheLink();
    void lateReplyIsNeverTakenForANewerOne();
    void bytesAfterAReplyAreDropped_data();
    void bytesAfterAReplyAreDropped();
    void impossibleFileLengthIsAnInvalidReplyAndTheLinkRecovers();
    void duplicateRepliesEndInExactFilesOrAMessage_data();
    void duplicateRepliesEndInExactFilesOrAMessage();
    void sameBytesUnderTwoNamesAreBothDownloaded();
    void duplicatePagesNeverListAnotherRequestsFiles_data();
    void duplicatePagesNeverListAnotherRequestsFiles();
    void cachedThumbnailsAreRemovedOnlyWhileTheyAreTheFilesWritten();
    void pageWithMoreRecordsThanAskedIsRefused();
    void copyOfALargerPageIsSkipped();
    void cameraGoneWhenResyncingIsALostLink();
    void callsWhileAnotherWaitsAreRefused();
    void aNewRequestReleasesAThumbnailWait();
    void destroyedWhileWaiting();

private:
    bool connectClient();
    QStringList listFiles(const QString &dir) const;

    QTemporaryDir *m_tmp = nullptr;
    QString m_cache;
    QString m_target;
    AdbCameraServer *m_server = nullptr;
    KivPellamFileRequest *m_request = nullptr;
};

void TestAdbClient::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    QDir root(m_tmp->path());
    QVERIFY(root.mkpath(QStringLiteral("cache")));
    QVERIFY(root.mkpath(QStringLiteral("target")));
    m_cache = root.filePath(QStringLiteral("cache"));
    m_target = root.filePath(QStringLiteral("target"));
    m_server = new AdbCameraServer;
    QVERIFY(m_server->listen());
    m_server->setQrJson(kQrJson);
    m_request = new KivPellamFileRequest;
    AdbLinkConfig config;
    config.localPort = m_server->port();
    config.connectWaitMs = 5000; // ends as soon as the socket connects
    config.watchdogIntervalMs = 20;
    config.silenceLimitMs = 20000; // the watchdog tests shorten it
    config.cancelDrainMs = 100;
    config.progressStepBytes = 4096;
    m_request->setConfig(config);
}

void TestAdbClient::cleanup()
{
    delete m_request; // stops the socket thread
    m_request = nullptr;
    delete m_server;
    m_server = nullptr;
    delete m_tmp;
    m_tmp = nullptr;
}

bool TestAdbClient::connectClient()
{
    return m_request->connectToDevice(m_cache);
}

QStringList TestAdbClient::listFiles(const QString &dir) const
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestAdbClient::qrList_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("one write") << 0;
    QTest::newRow("one byte per write") << 1;
}

void TestAdbClient::qrList()
{
    QFETCH(int, chunk);
    m_server->setChunkSize(chunk);
    QVERIFY(connectClient());
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrFolderNames(), QStringList({QStringLiteral("北区"), QStringLiteral("南区")}));
    QCOMPARE(m_request->qrCodes(), QStringList({"Q-N", "Q-S"}));
    QCOMPARE(m_server->requests(), QList<QByteArray>{QByteArray::fromHex("03000000000d0a")});
    QVERIFY(m_server->framingErrors().isEmpty());
}

void TestAdbClient::qrListWithoutBothListsFails_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("no codes") << QByteArray(R"({"qrList":[{"folderName":"A"}]})");
    QTest::newRow("empty list") << QByteArray(R"({"qrList":[]})");
    QTest::newRow("not JSON") << QByteArray("qrList");
}

void TestAdbClient::qrListWithoutBothListsFails()
{
    QFETCH(QByteArray, json);
    m_server->setQrJson(json);
    QVERIFY(connectClient());
    QVERIFY(!m_request->requestQrCodes());
}

void TestAdbClient::connectWithoutCameraFails()
{
    // A port that was free a moment ago: nothing listens there.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    AdbLinkConfig config = m_request->config();
    config.localPort = probe.serverPort();
    probe.close();
    m_request->setConfig(config);
    QVERIFY(!connectClient());
    QVERIFY(!m_request->requestThumbnails(1, 10, QString()));
    QVERIFY(!m_request->downloadFiles({{0, "a.jpg"}}, m_target));
}

void TestAdbClient::thumbnailPages_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("one write") << 0;
    QTest::newRow("one byte per write") << 1;
    QTest::newRow("seven bytes per write") << 7;
}

void TestAdbClient::thumbnailPages()
{
    QFETCH(int, chunk);
    m_server->setChunkSize(chunk);
    for (int i = 1; i <= 5; ++i)
        m_server->addThumbnail(QStringLiteral("IMG_%1.jpg").arg(i).toUtf8(), pattern(40 + i, i),
                               i % 2 ? QStringLiteral("Q-N") : QString());
    m_server->addThumbnail("V_0009_mp4.jpg", "jpeg-of-video");
    QVERIFY(connectClient());

    QSignalSpy ready(m_request, &KivPellamFileRequest::thumbnailsReady);
    QVERIFY(m_request->requestThumbnails(0, -5, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QVERIFY(m_request->thumbnailPaths().isEmpty()); // count 0: an empty page
    const QByteArray lowest = "{\"count\":0,\"page\":1,\"qrCode\":\"\"}";
    QCOMPARE(m_server->requests().last(),
             QByteArray("\x01", 1) + AdbCameraServer::be32(quint32(lowest.size())) + lowest + "\r\n");

    QVERIFY(m_request->requestThumbnails(2, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList({m_cache + "/IMG_3.jpg", m_cache + "/IMG_4.jpg"}));
    QCOMPARE(readFile(m_cache + "/IMG_4.jpg"), pattern(44, 4));

    QVERIFY(m_request->requestThumbnails(1, 10, QStringLiteral("Q-N")));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(),
             QStringList({m_cache + "/IMG_1.jpg", m_cache + "/IMG_3.jpg", m_cache + "/IMG_5.jpg"}));

    QVERIFY(m_request->requestThumbnails(3, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList({m_cache + "/IMG_5.jpg", m_cache + "/V_0009_mp4.jpg"}));
    QCOMPARE(ready.count(), 4);
    QVERIFY(m_server->framingErrors().isEmpty());

    // Only the thumbnails go; the cache folder's other files stay.
    QFile other(m_cache + "/voice.wav");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    m_request->removeCachedThumbnails();
    QCOMPARE(listFiles(m_cache), QStringList{"voice.wav"});
}

void TestAdbClient::emptyPage()
{
    QVERIFY(connectClient());
    QVERIFY(m_request->requestThumbnails(1, 92, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QVERIFY(m_request->thumbnailPaths().isEmpty());
    QVERIFY(m_request->isConnected());
}

void TestAdbClient::namesFromTheCameraNeverLeaveTheCacheFolder()
{
    m_server->addThumbnail("../escape.jpg", "x");
    m_server->addThumbnail("/tmp/abs.jpg", "x");
    m_server->addThumbnail("", "x");
    m_server->addThumbnail("..", "x");
    m_server->addThumbnail("a\\b.jpg", "x");
    m_server->addThumbnail("C:c.jpg", "x");
    m_server->addThumbnail("bad\xff.jpg", "x");
    m_server->addThumbnail("good.jpg", "ok");
    QVERIFY(connectClient());
    QVERIFY(m_request->requestThumbnails(1, 20, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList{m_cache + "/good.jpg"});
    QCOMPARE(listFiles(m_cache), QStringList{"good.jpg"});
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList());
}

void TestAdbClient::download_data()
{
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("size");
    QTest::newRow("one write per reply") << 0 << 300000;
    QTest::newRow("one byte per write") << 1 << 60;
    QTest::newRow("three bytes per write") << 3 << 200;
}

void TestAdbClient::download()
{
    QFETCH(int, chunk);
    QFETCH(int, size);
    m_server->setChunkSize(chunk);
    m_server->addFile("IMG_0001.jpg", pattern(size, 1));
    m_server->addFile("V_0002.mp4", pattern(size + 1, 2));
    m_server->addFile("empty.jpg", QByteArray());
    QVERIFY(connectClient());

    QSignalSpy arrived(m_request, &KivPellamFileRequest::sendChangItemInfo);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    QSignalSpy failed(m_request, &KivPellamFileRequest::downloadFailed);
    QVERIFY(m_request->downloadFiles({{7, "V_0002.mp4"}, {3, "IMG_0001.jpg"}, {9, "empty.jpg"}}, m_target));
    QVERIFY(done.wait(TestLimit::ms()) || done.count() == 1);

    QCOMPARE(arrived.count(), 3);
    // Ascending rows.
    QCOMPARE(arrived.at(0).at(0).toInt(), 3);
    QCOMPARE(arrived.at(0).at(1).toString(), m_target + "/IMG_0001.jpg");
    QCOMPARE(arrived.at(1).at(0).toInt(), 7);
    QCOMPARE(arrived.at(2).at(0).toInt(), 9);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(readFile(m_target + "/IMG_0001.jpg"), pattern(size, 1));
    QCOMPARE(readFile(m_target + "/V_0002.mp4"), pattern(size + 1, 2));
    QCOMPARE(readFile(m_target + "/empty.jpg"), QByteArray());
    QCOMPARE(listFiles(m_target), QStringList({"IMG_0001.jpg", "V_0002.mp4", "empty.jpg"}));

    // The link is still in step: the next request gets its own answer.
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrCodes().size(), 2);
}

void TestAdbClient::downloadKeepsExistingFiles()
{
    m_server->addFile("IMG_0001.jpg", "camera");
    QFile existing(m_target + "/IMG_0001.jpg");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    QVERIFY(connectClient());
    QSignalSpy arrived(m_request, &KivPellamFileRequest::sendChangItemInfo);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(m_request->downloadFiles({{0, "IMG_0001.jpg"}}, m_target));
        TV_TRY_COMPARE(done.count(), round);
    }
    QCOMPARE(arrived.at(0).at(1).toString(), m_target + "/IMG_0001_N1.jpg");
    QCOMPARE(arrived.at(1).at(1).toString(), m_target + "/IMG_0001_N2.jpg");
    QCOMPARE(readFile(m_target + "/IMG_0001.jpg"), QByteArray("mine"));
    QCOMPARE(readFile(m_target + "/IMG_0001_N2.jpg"), QByteArray("camera"));
}

void TestAdbClient::downloadRefusesUnsafeNames()
{
    m_server->addFile("ok.jpg", "fine");
    QVERIFY(connectClient());
    QSignalSpy failed(m_request, &KivPellamFileRequest::downloadFailed);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    const QString tooLong = QString(1100, QLatin1Char('a')) + ".jpg";
    QVERIFY(m_request->downloadFiles({{0, "../up.jpg"}, {1, "ok.jpg"}, {2, tooLong}}, m_target));
    TV_TRY_COMPARE(done.count(), 1);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(0).at(0).toInt(), 0);
    QCOMPARE(failed.at(1).at(0).toInt(), 2);
    // Only the one good name was asked for.
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(listFiles(m_target), QStringList{"ok.jpg"});
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList());

    // A batch of refused names alone still ends.
    QVERIFY(m_request->downloadFiles({{4, "a/b.jpg"}}, m_target));
    TV_TRY_COMPARE(done.count(), 2);
}

void TestAdbClient::downloadNeedsAConnection()
{
    QVERIFY(!m_request->downloadFiles({{0, "a.jpg"}}, m_target));
    QVERIFY(!m_request->requestQrCodes());
}

void TestAdbClient::cancelLeavesNoFileAndKeepsTheLinkInStep()
{
    const QByteArray big = pattern(100000, 5);
    m_server->addFile("big.jpg", big);
    m_server->addFile("next.jpg", pattern(777, 6));
    QVERIFY(connectClient());
    QSignalSpy stalled(m_server, &AdbCameraServer::replyStalled);
    QSignalSpy progress(m_request, &KivPellamFileRequest::downloadProgress);
    QSignalSpy arrived(m_request, &KivPellamFileRequest::sendChangItemInfo);
    m_server->stallNextReplyAfter(30000);
    QVERIFY(m_request->downloadFiles({{0, "big.jpg"}, {1, "next.jpg"}}, m_target));
    QVERIFY(stalled.wait(TestLimit::ms()));
    TV_TRY_VERIFY(!progress.isEmpty() && progress.last().at(1).toLongLong() >= 20000);
    QCOMPARE(listFiles(m_target).size(), 1);
    QVERIFY(AtomicFileWriter::isCopyName(listFiles(m_target).first(), "big.jpg"));

    m_request->cancelDownload();
    TV_TRY_COMPARE(listFiles(m_target), QStringList());
    // The camera finishes the reply it had begun; the client skips it by its
    // length, so the next download gets exactly its own bytes.
    m_server->writeRaw(AdbCameraServer::fileReply(big).mid(30000));
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    QVERIFY(m_request->downloadFiles({{1, "next.jpg"}}, m_target));
    QVERIFY(done.wait(TestLimit::ms()) || done.count() == 1);
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(listFiles(m_target), QStringList{"next.jpg"});
    QCOMPARE(readFile(m_target + "/next.jpg"), pattern(777, 6));
    // "next.jpg" of the cancelled batch was never asked for.
    QCOMPARE(m_server->requests().size(), 2);
}

void TestAdbClient::cameraCloseDuringDownload()
{
    m_server->addFile("big.jpg", pattern(50000, 3));
    QVERIFY(connectClient());
    QSignalSpy lost(m_request, &KivPellamFileRequest::disconnected);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    m_server->closeNextReplyAfter(20000);
    QVERIFY(m_request->downloadFiles({{0, "big.jpg"}}, m_target));
    QVERIFY(lost.wait(TestLimit::ms()));
    TV_TRY_COMPARE(listFiles(m_target), QStringList());
    QCOMPARE(done.count(), 0);
    QVERIFY(!m_request->isConnected());
}

void TestAdbClient::pageCloseIsNotReportedCameraCloseIs()
{
    QSignalSpy lost(m_request, &KivPellamFileRequest::disconnected);
    QVERIFY(connectClient());
    m_request->closeConnection();
    // Connecting again orders every signal of the close before it.
    QVERIFY(connectClient());
    TV_TRY_COMPARE(m_server->connectionCount(), 2);
    QCOMPARE(lost.count(), 0);

    m_server->closeClient();
    QVERIFY(lost.wait(TestLimit::ms()));
    QCOMPARE(lost.count(), 1);
    QVERIFY(!m_request->isConnected());

    // Closing an already closed link and connecting again leaves camera
    // closes reported.
    m_request->closeConnection();
    QVERIFY(connectClient());
    m_server->closeClient();
    QVERIFY(lost.wait(TestLimit::ms()));
    QCOMPARE(lost.count(), 2);
}

void TestAdbClient::watchdogEndsASilentRequest()
{
    AdbLinkConfig config = m_request->config();
    config.silenceLimitMs = 150;
    m_request->setConfig(config);
    m_server->setSilent(true);
    QVERIFY(connectClient());
    QSignalSpy timeout(m_request, &KivPellamFileRequest::revTimeOut);
    QVERIFY(!m_request->requestQrCodes());
    QCOMPARE(timeout.count(), 1);
    // The abandoned request no longer blocks the queue.
    m_server->setSilent(false);
    config.silenceLimitMs = 20000;
    m_request->setConfig(config);
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrCodes(), QStringList({"Q-N", "Q-S"}));
}

void TestAdbClient::watchdogEndsAStalledThumbnailPage()
{
    AdbLinkConfig config = m_request->config();
    config.silenceLimitMs = 150;
    m_request->setConfig(config);
    m_server->addThumbnail("a.jpg", pattern(500, 1));
    m_server->stallNextReplyAfter(200);
    QVERIFY(connectClient());
    QSignalSpy timeout(m_request, &KivPellamFileRequest::revTimeOut);
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(timeout.count(), 1);
    QVERIFY(m_request->thumbnailPaths().isEmpty());
}

void TestAdbClient::overlongReplyResyncsTheLink()
{
    m_server->queueRawReply(QByteArray::fromHex("0100000001ffffffff"));
    m_server->addThumbnail("a.jpg", pattern(50, 1));
    QVERIFY(connectClient());
    QSignalSpy error(m_request, &KivPellamFileRequest::linkError);
    QSignalSpy lost(m_request, &KivPellamFileRequest::disconnected);
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    TV_TRY_COMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toString(), KivPellamFileRequest::replyErrorText(AdbReply::Error::TooLong));
    QCOMPARE(m_request->lastError(), KivPellamFileRequest::replyErrorText(AdbReply::Error::TooLong));
    QVERIFY(m_request->thumbnailPaths().isEmpty());
    QCOMPARE(listFiles(m_cache), QStringList());
    // The link is made anew rather than reported lost: the page is not sent
    // rescanning, and the next request gets its own answer.
    TV_TRY_COMPARE(m_server->connectionCount(), 2);
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList{m_cache + "/a.jpg"});
    QVERIFY(m_request->lastError().isEmpty());
    QCOMPARE(lost.count(), 0);
}

void TestAdbClient::lateReplyIsNeverTakenForANewerOne()
{
    AdbLinkConfig config = m_request->config();
    config.silenceLimitMs = 150;
    m_request->setConfig(config);
    m_server->addThumbnail("a.jpg", pattern(50, 1));
    // The thumbnail page comes long after the time-out (long enough that a
    // loaded machine still runs the watchdog first); the camera answers in
    // order, so the QR list asked for next would come right behind it.
    m_server->setLateReplies(1, 5000);
    QVERIFY(connectClient());
    QSignalSpy timeout(m_request, &KivPellamFileRequest::revTimeOut);
    QSignalSpy lost(m_request, &KivPellamFileRequest::disconnected);
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(timeout.count(), 1);
    QVERIFY(m_request->thumbnailPaths().isEmpty());
    QCOMPARE(m_request->lastError(), QStringLiteral("相机没有响应"));

    config.silenceLimitMs = 20000;
    m_request->setConfig(config);
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrCodes(), QStringList({"Q-N", "Q-S"}));
    QCOMPARE(m_server->connectionCount(), 2);
    // Nothing of the late page lands anywhere, and the link stays up.
    QTest::qWait(900);
    QCOMPARE(listFiles(m_cache), QStringList());
    QVERIFY(m_request->isConnected());
    QCOMPARE(lost.count(), 0);
    QVERIFY(m_request->requestQrCodes());
}

void TestAdbClient::bytesAfterAReplyAreDropped_data()
{
    QTest::addColumn<QByteArray>("trailing");
    QTest::addColumn<bool>("twice");
    QTest::newRow("stray bytes after each reply") << QByteArray("\x02zz\r\n", 5) << false;
    QTest::newRow("every reply sent twice") << QByteArray() << true;
    QTest::newRow("twice, and stray bytes") << QByteArray("\x01\x00", 2) << true;
}

void TestAdbClient::bytesAfterAReplyAreDropped()
{
    QFETCH(QByteArray, trailing);
    QFETCH(bool, twice);
    m_server->setTrailingBytes(trailing);
    m_server->setAnswerTwice(twice);
    m_server->addFile("IMG_0001.jpg", pattern(3000, 1));
    m_server->addFile("IMG_0002.jpg", pattern(2000, 2));
    m_server->addThumbnail("t.jpg", pattern(60, 3));
    QVERIFY(connectClient());
    QSignalSpy arrived(m_request, &KivPellamFileRequest::sendChangItemInfo);
    QSignalSpy failed(m_request, &KivPellamFileRequest::downloadFailed);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    QSignalSpy error(m_request, &KivPellamFileRequest::linkError);
    QVERIFY(m_request->downloadFiles({{0, "IMG_0001.jpg"}, {1, "IMG_0002.jpg"}}, m_target));
    TV_TRY_COMPARE(done.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(arrived.count(), 2);
    QCOMPARE(readFile(m_target + "/IMG_0001.jpg"), pattern(3000, 1));
    QCOMPARE(readFile(m_target + "/IMG_0002.jpg"), pattern(2000, 2));

    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList{m_cache + "/t.jpg"});
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrCodes(), QStringList({"Q-N", "Q-S"}));
    QCOMPARE(error.count(), 0);
    QCOMPARE(m_server->connectionCount(), 1);
}

void TestAdbClient::impossibleFileLengthIsAnInvalidReplyAndTheLinkRecovers()
{
    AdbLinkConfig config = m_request->config();
    config.silenceLimitMs = 200;
    m_request->setConfig(config);
    m_server->addFile("IMG_0001.jpg", pattern(3000, 1));
    m_server->setImpossibleLengths(true); // announces 4 GiB, sends 3000 bytes
    QVERIFY(connectClient());
    // a length no file has (the camera's lengths are signed: -1) is no
    // reply at all: said as such at once, not as a silent camera
    QSignalSpy timeout(m_request, &KivPellamFileRequest::revTimeOut);
    QSignalSpy failed(m_request, &KivPellamFileRequest::linkError);
    QSignalSpy lost(m_request, &KivPellamFileRequest::disconnected);
    QVERIFY(m_request->downloadFiles({{0, "IMG_0001.jpg"}}, m_target));
    TV_TRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), KivPellamFileRequest::replyErrorText(AdbReply::Error::BadLength));
    QCOMPARE(timeout.count(), 0);
    TV_TRY_COMPARE(listFiles(m_target), QStringList());

    m_server->setImpossibleLengths(false);
    config.silenceLimitMs = 20000;
    m_request->setConfig(config);
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrCodes(), QStringList({"Q-N", "Q-S"}));
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    QVERIFY(m_request->downloadFiles({{0, "IMG_0001.jpg"}}, m_target));
    TV_TRY_COMPARE(done.count(), 1);
    QCOMPARE(readFile(m_target + "/IMG_0001.jpg"), pattern(3000, 1));
    QCOMPARE(lost.count(), 0);
}

void TestAdbClient::duplicateRepliesEndInExactFilesOrAMessage_data()
{
    QTest::addColumn<AdbCameraServer::Copies>("copies");
    QTest::addColumn<int>("quietMs");
    QTest::addColumn<int>("connections");
    // Each row is one order of the conversation, the same on every run. A
    // copy sent right behind an answer lands within the quiet time only if
    // that time is long enough for a loaded machine: 2 s.
    QTest::newRow("the copy right behind the reply") << AdbCameraServer::Copies::RightBehind << 2000 << 1;
    // The copy of the last file's reply is the first thing read after the
    // next question: it is never taken for that file, which is asked again
    // on a new connection (eight times, once per file after the first).
    QTest::newRow("the copy after the next question") << AdbCameraServer::Copies::AfterNextQuestion << 10 << 9;
    QTest::newRow("the copy right behind the next answer") << AdbCameraServer::Copies::AfterNextAnswer << 2000 << 1;
}

void TestAdbClient::duplicateRepliesEndInExactFilesOrAMessage()
{
    QFETCH(AdbCameraServer::Copies, copies);
    QFETCH(int, quietMs);
    QFETCH(int, connections);
    AdbLinkConfig config = m_request->config();
    config.replyQuietMs = quietMs;
    m_request->setConfig(config);
    m_server->setDuplicateReplies(copies);
    // Nine files, one of them large enough that its copy is still arriving
    // when the next file is asked for.
    QMap<int, QString> asked;
    QHash<QString, QByteArray> contents;
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        const QByteArray bytes = pattern(i == 1 ? 10 * 1024 * 1024 : 20000 + i * 1000, i);
        m_server->addFile(name.toUtf8(), bytes);
        contents.insert(name, bytes);
        asked.insert(i, name);
    }
    QVERIFY(connectClient());
    QSignalSpy arrived(m_request, &KivPellamFileRequest::sendChangItemInfo);
    QSignalSpy failed(m_request, &KivPellamFileRequest::downloadFailed);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    QSignalSpy error(m_request, &KivPellamFileRequest::linkError);
    QSignalSpy timeout(m_request, &KivPellamFileRequest::revTimeOut);
    QVERIFY(m_request->downloadFiles(asked, m_target));
    TV_TRY_COMPARE(done.count(), 1);

    // Every file whole and with its own bytes; none holds another file's.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(arrived.count(), 9);
    for (const QList<QVariant> &signal : qAsConst(arrived)) {
        const QString path = signal.at(1).toString();
        const QString name = asked.value(signal.at(0).toInt());
        QCOMPARE(path, m_target + "/" + name);
        QVERIFY2(readFile(path) == contents.value(name), qPrintable(name + " holds other bytes"));
    }
    QCOMPARE(listFiles(m_target), QStringList(asked.values()));
    QCOMPARE(error.count(), 0);
    QCOMPARE(timeout.count(), 0);
    QCOMPARE(m_server->connectionCount(), connections);

    // The link is in step afterwards.
    m_server->setDuplicateReplies(AdbCameraServer::Copies::Off);
    TV_TRY_VERIFY(m_request->isConnected());
    QVERIFY(m_request->requestQrCodes());
    QCOMPARE(m_request->qrCodes(), QStringList({"Q-N", "Q-S"}));
}

void TestAdbClient::sameBytesUnderTwoNamesAreBothDownloaded()
{
    // A camera may well keep one picture twice. The second answer repeats
    // the first byte for byte, so it is asked again on a new connection,
    // where it cannot be a late copy, and taken there: no stall, no refusal.
    m_server->addFile("A.jpg", pattern(4000, 7));
    m_server->addFile("B.jpg", pattern(4000, 7));
    m_server->addFile("C.jpg", pattern(3000, 8));
    QVERIFY(connectClient());
    QSignalSpy arrived(m_request, &KivPellamFileRequest::sendChangItemInfo);
    QSignalSpy failed(m_request, &KivPellamFileRequest::downloadFailed);
    QSignalSpy done(m_request, &KivPellamFileRequest::allFileDownOk);
    QVERIFY(m_request->downloadFiles({{0, "A.jpg"}, {1, "B.jpg"}, {2, "C.jpg"}}, m_target));
    TV_TRY_COMPARE(done.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(arrived.count(), 3);
    QCOMPARE(listFiles(m_target), QStringList({"A.jpg", "B.jpg", "C.jpg"}));
    QCOMPARE(readFile(m_target + "/B.jpg"), pattern(4000, 7));
    QCOMPARE(readFile(m_target + "/C.jpg"), pattern(3000, 8));
    QCOMPARE(m_server->connectionCount(), 2);
    // B was asked for twice, on two connections; nothing else was.
    QCOMPARE(m_server->requests().size(), 4);
}

void TestAdbClient::duplicatePagesNeverListAnotherRequestsFiles_data()
{
    QTest::addColumn<AdbCameraServer::Copies>("copies");
    QTest::addColumn<int>("quietMs");
    QTest::addColumn<int>("connections");
    QTest::newRow("the copy right behind the page") << AdbCameraServer::Copies::RightBehind << 60 << 1;
    QTest::newRow("the copy after the next question") << AdbCameraServer::Copies::AfterNextQuestion << 10 << 3;
    QTest::newRow("the copy right behind the next page") << AdbCameraServer::Copies::AfterNextAnswer << 10 << 1;
}

void TestAdbClient::duplicatePagesNeverListAnotherRequestsFiles()
{
    QFETCH(AdbCameraServer::Copies, copies);
    QFETCH(int, quietMs);
    QFETCH(int, connections);
    AdbLinkConfig config = m_request->config();
    config.replyQuietMs = quietMs;
    m_request->setConfig(config);
    for (int i = 1; i <= 4; ++i)
        m_server->addThumbnail(QStringLiteral("ALL_%1.jpg").arg(i).toUtf8(), pattern(30 + i, i));
    m_server->addThumbnail("NORTH.jpg", pattern(50, 9), QStringLiteral("Q-N"));
    m_server->setDuplicateReplies(copies);
    QVERIFY(connectClient());

    QVERIFY(m_request->requestThumbnails(1, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList({m_cache + "/ALL_1.jpg", m_cache + "/ALL_2.jpg"}));

    // The next page of the listing is its own, never page 1 again.
    QVERIFY(m_request->requestThumbnails(2, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->lastError(), QString());
    QCOMPARE(m_request->thumbnailPaths(), QStringList({m_cache + "/ALL_3.jpg", m_cache + "/ALL_4.jpg"}));

    // Another folder's page is its own, never the listing's page 2.
    TV_TRY_VERIFY(m_request->isConnected());
    QVERIFY(m_request->requestThumbnails(1, 2, QStringLiteral("Q-N")));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->lastError(), QString());
    QCOMPARE(m_request->thumbnailPaths(), QStringList{m_cache + "/NORTH.jpg"});
    QCOMPARE(m_server->connectionCount(), connections);
}

void TestAdbClient::cachedThumbnailsAreRemovedOnlyWhileTheyAreTheFilesWritten()
{
    m_server->addThumbnail("a.jpg", pattern(40, 1));
    m_server->addThumbnail("b.jpg", pattern(41, 2));
    m_server->addThumbnail("voice.jpg", pattern(42, 3));
    // A file of the user's under a name the camera sends: never written over.
    QFile user(m_cache + "/voice.jpg");
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("mine");
    user.close();
    QVERIFY(connectClient());
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(),
             QStringList({m_cache + "/a.jpg", m_cache + "/b.jpg", m_cache + "/voice.jpg"}));
    QCOMPARE(readFile(m_cache + "/a.jpg"), pattern(40, 1));
    QCOMPARE(readFile(m_cache + "/voice.jpg"), QByteArray("mine"));

    // b.jpg is put back by someone else after it was written.
    QVERIFY(QFile::remove(m_cache + "/b.jpg"));
    QFile other(m_cache + "/b.jpg");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("not a thumbnail");
    other.close();

    m_request->removeCachedThumbnails();
    QCOMPARE(listFiles(m_cache), QStringList({"b.jpg", "voice.jpg"}));
    QCOMPARE(readFile(m_cache + "/b.jpg"), QByteArray("not a thumbnail"));
    QCOMPARE(readFile(m_cache + "/voice.jpg"), QByteArray("mine"));
}

void TestAdbClient::pageWithMoreRecordsThanAskedIsRefused()
{
    m_server->queueRawReply(AdbCameraServer::thumbnailReply({{"a.jpg", "1"}, {"b.jpg", "2"}, {"c.jpg", "3"}}));
    m_server->addThumbnail("a.jpg", pattern(40, 1));
    QVERIFY(connectClient());
    QVERIFY(m_request->requestThumbnails(1, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QVERIFY(m_request->thumbnailPaths().isEmpty());
    QCOMPARE(m_request->lastError(), KivPellamFileRequest::replyErrorText(AdbReply::Error::Unmatched));
    QCOMPARE(listFiles(m_cache), QStringList());
    // The link is made anew and answers the next request with its own page.
    TV_TRY_COMPARE(m_server->connectionCount(), 2);
    QVERIFY(m_request->requestThumbnails(1, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths(), QStringList{m_cache + "/a.jpg"});
}

void TestAdbClient::copyOfALargerPageIsSkipped()
{
    for (int i = 1; i <= 3; ++i)
        m_server->addThumbnail(QStringLiteral("T_%1.jpg").arg(i).toUtf8(), pattern(30 + i, i));
    m_server->setDuplicateReplies(AdbCameraServer::Copies::AfterNextQuestion);
    QVERIFY(connectClient());
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->thumbnailPaths().size(), 3);
    // The three-record page comes again ahead of the answer to a request
    // for two: it is that page sent again, not a broken answer.
    QVERIFY(m_request->requestThumbnails(1, 2, QString()));
    TV_TRY_VERIFY(m_request->isThumbnailReady());
    QCOMPARE(m_request->lastError(), QString());
    QCOMPARE(m_request->thumbnailPaths(), QStringList({m_cache + "/T_1.jpg", m_cache + "/T_2.jpg"}));
    QCOMPARE(m_server->connectionCount(), 1);
}

void TestAdbClient::cameraGoneWhenResyncingIsALostLink()
{
    AdbLinkConfig config = m_request->config();
    config.silenceLimitMs = 150;
    m_request->setConfig(config);
    m_server->setSilent(true);
    QVERIFY(connectClient());
    QSignalSpy lost(m_request, &KivPellamFileRequest::disconnected);
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    // The camera takes no new connection by the time the link is made anew.
    m_server->stopListening();
    TV_TRY_COMPARE(lost.count(), 1);
    QVERIFY(m_request->isThumbnailReady());
    QVERIFY(!m_request->isConnected());
}

void TestAdbClient::callsWhileAnotherWaitsAreRefused()
{
    m_server->setSilent(true);
    QVERIFY(connectClient());
    bool nestedConnect = true;
    bool nestedQr = true;
    bool busySeen = false;
    connect(m_server, &AdbCameraServer::requestReceived, this, [&] {
        // A refresh click or a device event arriving while the page waits.
        busySeen = m_request->isBusy();
        nestedConnect = m_request->connectToDevice(m_cache);
        nestedQr = m_request->requestQrCodes();
        m_server->writeRaw(AdbCameraServer::qrReply(kQrJson));
    });
    QVERIFY(m_request->requestQrCodes());
    QVERIFY(busySeen);
    QVERIFY(!nestedConnect);
    QVERIFY(!nestedQr);
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(!m_request->isBusy());
}

void TestAdbClient::aNewRequestReleasesAThumbnailWait()
{
    m_server->setSilent(true);
    m_server->addFile("a.jpg", "x");
    QVERIFY(connectClient());
    QVERIFY(m_request->requestThumbnails(1, 10, QString()));
    QVERIFY(!m_request->isThumbnailReady());
    QVERIFY(m_request->downloadFiles({{0, "a.jpg"}}, m_target));
    QVERIFY(m_request->isThumbnailReady());
    QVERIFY(m_request->thumbnailPaths().isEmpty());
}

void TestAdbClient::destroyedWhileWaiting()
{
    m_server->setSilent(true);
    QVERIFY(connectClient());
    KivPellamFileRequest *request = m_request;
    connect(m_server, &AdbCameraServer::requestReceived, this, [this] {
        delete m_request; // the page goes while its request waits
        m_request = nullptr;
    });
    QVERIFY(!request->requestQrCodes());
    QVERIFY(!m_request);
}

QTEST_GUILESS_MAIN(TestAdbClient)
#include "tst_adbclient.moc"
