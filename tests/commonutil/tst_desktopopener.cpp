// Handing a file to the desktop where the desktop has no program to open
// files with: the opener says no, and the standard error stays quiet.

#include <desktopopener.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList g_messages;

void record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class TestDesktopOpener : public QObject
{
    Q_OBJECT

private slots:
    void noLauncherOpensNothingQuietly();
};

void TestDesktopOpener::noLauncherOpensNothingQuietly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(report);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    // a path on which no launcher is found
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    const bool opened = DesktopOpener::instance()->openPath(report);
    qInstallMessageHandler(previous);
    qputenv("PATH", path);
    QVERIFY(!opened);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
