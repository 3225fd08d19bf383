// samplegen [--quiet] [folder]
// Writes sample camera files of every supported family into folder
// ("samples" when none is given), made when missing. Existing files of the
// same names are replaced, each only once its new copy is whole.

#include "samplecatalog.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The display pictures carry text, which needs a GUI application; it
    // never shows a window, so it must not need a display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("samplegen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes sample camera files from synthetic scenes, for the analysis pages to open."));
    parser.addHelpOption();
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Print nothing unless something fails."));
    parser.addOption(quiet);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Folder to write into (default: samples)."),
                                 QStringLiteral("[folder]"));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() > 1) {
        QTextStream(stderr) << "samplegen: give at most one folder\n";
        return 2;
    }
    const QString folder = args.isEmpty() ? QStringLiteral("samples") : args.first();

    QStringList written;
    QString error;
    const bool ok = SampleCatalog::writeAll(folder, &written, &error);
    if (!parser.isSet(quiet)) {
        QTextStream out(stdout);
        for (const QString &path : qAsConst(written))
            out << QDir::toNativeSeparators(path) << '\n';
    }
    if (!ok) {
        QTextStream(stderr) << "samplegen: " << error << '\n';
        return 1;
    }
    return 0;
}
