// Every picture the program names by a fixed resource path (":/…png" in its
// code and forms) is in the program's resources: a path no resource file
// lists shows as a blank icon or an empty label, with no message. Paths
// made at run time (a form's folder and an entry's file) are the menu
// tests' concern.
#include "analysis/analysiswindowfactory.h"
#include "live/liveresources.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedPictureIsThere();
};

void TestResourcePaths::everyNamedPictureIsThere()
{
    // the program with every family it is built with, so that each library's
    // resources are loaded, and the resources of the program's own pages,
    // which each page registers when it is first built
    const AnalysisWindowFactory factory;
    Q_UNUSED(factory)
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    Q_INIT_RESOURCE(analysis);
    Q_INIT_RESOURCE(superscore);
    Q_INIT_RESOURCE(filebrowser);
    Q_INIT_RESOURCE(multiimage);
    Q_INIT_RESOURCE(mimgreports);
    Q_INIT_RESOURCE(settings);

    const QRegularExpression path(QStringLiteral(R"(:(/[A-Za-z0-9_./-]+\.(?:png|svg|jpg|gif|ico)))"));
    QStringList missing;
    int named = 0;
    for (const char *folder : {"thermview", "sharedui", "plugins", "platform", "resboost", "sharedbase"}) {
        QDirIterator it(QStringLiteral(THERMVIEW_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = path.globalMatch(text); match.hasNext();) {
                const QString resource = QLatin1Char(':') + match.next().captured(1);
                ++named;
                if (!QFile::exists(resource))
                    missing << QStringLiteral("%1 in %2").arg(resource, it.filePath());
            }
        }
    }
    QVERIFY2(named > 100, qPrintable(QString::number(named)));
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
