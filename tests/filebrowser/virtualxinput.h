#pragma once

#include "shell/commonstyle.h"

#include <QApplication>
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QtTest>

#include <sys/types.h>

// A virtual X server (Xvfb) for the length of a test run, on a display
// number it picks itself, so that runs side by side never meet. Started
// before the application connects to a display.
class VirtualDisplay
{
public:
    // Starts the server and waits until it accepts connections.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool isRunning() const { return !m_name.isEmpty(); }
    // ":<number>", the value of DISPLAY.
    QByteArray name() const { return m_name; }
    // Why no server runs.
    QString why() const { return m_why; }

private:
    pid_t m_pid = -1;
    QByteArray m_name;
    QString m_why;
};

// A test's main() on a virtual X server of its own: the display is chosen
// before the application connects to one (offscreen when no server starts;
// the test then says why it skips), and the application has the program's
// look, as its start gives it (its style and base font). *display is the
// server while the test runs.
template <class Test>
int execOnVirtualDisplay(int argc, char **argv, VirtualDisplay **display)
{
    VirtualDisplay server;
    *display = &server;
    if (server.isRunning()) {
        qputenv("DISPLAY", server.name());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new CommonStyle);
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));
    Test test;
    const int result = QTest::qExec(&test, argc, argv);
    *display = nullptr;
    return result;
}

// The keyboard and pointer of the X server named by DISPLAY, reached
// through a connection of its own and the server's XTEST extension: keys
// pressed and let go and buttons clicked there reach the program as a
// user's do, and a key held down repeats at the rate set on the server's
// keyboard.
class XInput
{
public:
    enum Key { PageDown, End };

    XInput();
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    bool isOpen() const { return m_display != nullptr; }
    // A held key repeats after delayMs, then perSecond times a second.
    bool setRepeat(int delayMs, int perSecond);
    void press(Key key);
    void release(Key key);
    // Moves the pointer to the point of the screen and clicks the left
    // button there.
    void click(const QPoint &screenPoint);

private:
    void send(Key key, bool down);

    void *m_display = nullptr;
};
