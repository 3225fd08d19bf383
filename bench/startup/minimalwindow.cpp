// The least a Qt Widgets program pays to show its first window: an
// application, a main window of the suite's default size with one label,
// shown and painted once. bench_startup starts it in turn with the suite's
// program; both report through the same probe.

#include "startupprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Thermal analysis")));
    window.resize(1280, 800);
    StartupProbe::watch(&window);
    window.show();
    return app.exec();
}
