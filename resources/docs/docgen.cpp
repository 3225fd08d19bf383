// Build-time tool: lays out an HTML document and writes it as an A4 PDF.
//   docgen <input.html> <output.pdf> <title>
// The PDF is written beside the target and renamed over it when complete.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

#include <memory>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: docgen <input.html> <output.pdf> <title>\n";
        return 2;
    }
    const QString input = args.at(1);
    const QString output = args.at(2);
    const QString title = args.at(3);

    QFile source(input);
    if (!source.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "docgen: cannot read " << input << ": " << source.errorString() << '\n';
        return 1;
    }
    const QString html = QString::fromUtf8(source.readAll());

    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << "docgen: cannot write " << output << ": " << file.errorString() << '\n';
        return 1;
    }

    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("KivDudavez"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));

        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10.5);
        document.setDefaultFont(font);
        document.setDefaultStyleSheet(QStringLiteral(
            "h1 { font-size: 20pt; color: #202124; }"
            "h2 { font-size: 14pt; color: #202124; margin-top: 14px; }"
            "th { background-color: #E2E2E2; }"
            "p, li, td { line-height: 130%; }"));
        document.setHtml(html);
        // The document takes the writer's page size and numbers the pages.
        document.print(&writer);
    }

    if (!file.commit()) {
        QTextStream(stderr) << "docgen: cannot write " << output << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
