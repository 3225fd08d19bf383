// The sanitized stage's own check: what the leak check reports and what it
// lets pass. A GUI program as the tests are (offscreen screen, a window, an
// image plug-in), which then
//   clean   leaks nothing of its own: passes;
//   leak    leaks a parent-less QTimer made by its own code: LeakSanitizer
//           must report it with this program's frame;
//   quarks  names 3000 GLib quarks, as GStreamer does when Qt Multimedia
//           starts it: GLib's dropped first table must not be reported.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <glib.h>

#include <cstdio>
#include <cstring>

namespace {

__attribute__((noinline)) void leakATimerOfOurs()
{
    auto *timer = new QTimer;
    timer->setInterval(5);
}

void nameManyQuarks()
{
    char name[32];
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(name, sizeof name, "thermview-quark-%d", i);
        g_quark_from_string(name);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "clean";
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG"))
        return 2;
    QLabel label;
    label.setPixmap(QPixmap::fromImage(QImage::fromData(jpeg, "JPEG")));
    label.show();
    if (std::strcmp(mode, "leak") == 0)
        leakATimerOfOurs();
    else if (std::strcmp(mode, "quarks") == 0)
        nameManyQuarks();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
