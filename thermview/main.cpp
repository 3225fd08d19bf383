#include <QApplication>
#include <QMainWindow>
#include <QScreen>

// The program's entry point. The application shell (single instance, style,
// fonts, the main window with its pages) grows here; until then the program
// shows its empty main window so the suite can be started from the build tree.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KivDudavez"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("KivDudavez"));
    window.resize(1280, 800);
    if (const QScreen *screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    return app.exec();
}
