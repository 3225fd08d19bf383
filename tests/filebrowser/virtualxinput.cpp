/*
 * Starts a private Xvfb server for tests and injects synthetic key and mouse events through the
 * XTest extension. VirtualDisplay forks the server, learns its display number over a pipe, and
 * ends with either a name such as ":99" or a reason for failure. XInput connects separately, to
 * whichever display the DISPLAY variable names, so that must be set before it is constructed.
 */
#include "virtualxinput.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    if (pipe(fds) != 0) {
        m_why = QStringLiteral("no pipe to hear Xvfb's display number on");
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    // The parent must drop its write end, or a server that dies early would never produce end of
    // file and the loop below would sit out its timeout.
    close(fds[1]);
    if (m_pid < 0) {
        close(fds[0]);
        m_why = QStringLiteral("no process for Xvfb");
        return;
    }
    // The server writes its display number once it accepts connections; the
    // pipe closes without one when it cannot start.
    QByteArray number;
    pollfd wait{fds[0], POLLIN, 0};
    // The 60-second limit applies to each byte. Timeout, end of file and newline all end the loop;
    // an empty number then fails toInt.
    while (poll(&wait, 1, 60000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number.append(c);
    }
    close(fds[0]);
    bool ok = false;
    number.toInt(&ok);
    if (ok)
        m_name = ':' + number;
    else
        m_why = QStringLiteral("Xvfb did not start (the package xvfb is installed by scripts/install-deps.sh)");
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // Reaps the child so no zombie remains.
        waitpid(m_pid, nullptr, 0);
    }
}

XInput::XInput()
{
    Display *display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    m_display = display;
}

XInput::~XInput()
{
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
}

bool XInput::setRepeat(int delayMs, int perSecond)
{
    auto *display = static_cast<Display *>(m_display);
    XAutoRepeatOn(display);
    // Xkb wants the interval in milliseconds: 30 per second becomes 33. perSecond must not be
    // zero.
    const bool set = XkbSetAutoRepeatRate(display, XkbUseCoreKbd, unsigned(delayMs), unsigned(1000 / perSecond));
    XSync(display, False);
    return set;
}

void XInput::press(Key key)
{
    send(key, true);
}

void XInput::release(Key key)
{
    send(key, false);
}

void XInput::send(Key key, bool down)
{
    auto *display = static_cast<Display *>(m_display);
    const KeySym symbol = key == PageDown ? XK_Next : XK_End;
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, CurrentTime);
    XSync(display, False);
}

void XInput::click(const QPoint &screenPoint)
{
    auto *display = static_cast<Display *>(m_display);
    // Screen -1 means the one the pointer is already on.
    XTestFakeMotionEvent(display, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
}
