/*
 * Watches and drives other programs' windows from outside, over X connections of its own. XDesk
 * finds a process's windows, feeds them pointer and key input through XTest and grabs the screen,
 * waiting for the server after each input. PingRecorder sends pings from a second thread: start()
 * sets up the targets and launches loop(), whose answers pass through answered() to note(), and
 * stop() joins the thread and hands out the longest gaps. The targets are shared between both
 * threads under m_mutex. Both classes need an open connection before their other methods are used.
 */
#include "xprobe.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Monotonic, so a wall clock set during a run cannot stretch or shrink a gap. The seconds are
// widened before multiplying: 12 s and 345 ns give 12000000345, more than 32 bits hold.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

namespace {

// Costs a round trip to the server. The 0 asks for the atom to be created if nobody has used the
// name yet, so XCB_ATOM_NONE comes back only when no reply arrived.
uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const uint32_t atom = reply ? uint32_t(reply->atom) : uint32_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// xcb_connect returns an object even when it fails, and that object must be disconnected too. On
// failure the result is null and *root is left unwritten. The root is that of the first screen.
xcb_connection_t *connectTo(const QByteArray &display, xcb_window_t *root)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return connection;
}

// The 32-bit items of the window's property, empty when it has none.
std::vector<uint32_t> property32(xcb_connection_t *connection, xcb_window_t window, uint32_t property, uint32_t type)
{
    std::vector<uint32_t> items;
    // The length is counted in 32-bit units, so at most 64 items are read. A property of another
    // type comes back without a value, which leaves the list empty.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The value's length is in bytes: 12 bytes make 3 items.
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

} // namespace

XDesk::XDesk(const QByteArray &display)
{
    m_connection = connectTo(display, &m_root);
    if (!m_connection)
        return;
    m_atomPid = internAtom(m_connection, "_NET_WM_PID");
    m_atomProtocols = internAtom(m_connection, "WM_PROTOCOLS");
    m_atomPing = internAtom(m_connection, "_NET_WM_PING");
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_minKeycode = setup->min_keycode;
    // Keycodes run from min to max inclusive: 8 to 255 makes 248, which still fits the 8-bit count
    // the request takes.
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr);
    if (mapping) {
        m_keysymsPerCode = mapping->keysyms_per_keycode;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        // A flat table, m_keysymsPerCode entries for one keycode after another, copied because the
        // reply is freed below. It is read once, so a keyboard map changed later goes unnoticed.
        m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping));
    }
    std::free(mapping);
}

XDesk::~XDesk()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Looks at the root's direct children, which is where top-level windows stay while no window
// manager reparents them. A window can vanish between two requests, so a missing reply merely
// skips it. The largest window comes first, and Round::run relies on that when it takes the first
// as the main window.
QVector<TopWindow> XDesk::windowsOf(qint64 pid)
{
    QVector<TopWindow> found;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t window = children[i];
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        const std::vector<uint32_t> owner = property32(m_connection, window, m_atomPid, XCB_ATOM_CARDINAL);
        if (owner.empty() || qint64(owner[0]) != pid)
            continue;
        const std::vector<uint32_t> protocols = property32(m_connection, window, m_atomProtocols, XCB_ATOM_ATOM);
        // A window that does not announce the ping protocol would not answer, and its silence
        // would look like one endless gap.
        if (std::find(protocols.begin(), protocols.end(), m_atomPing) == protocols.end())
            continue;
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!geometry)
            continue;
        found.append({window, QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
        std::free(geometry);
    }
    std::free(tree);
    std::sort(found.begin(), found.end(), [](const TopWindow &a, const TopWindow &b) {
        return qint64(a.geometry.width()) * a.geometry.height() > qint64(b.geometry.width()) * b.geometry.height();
    });
    return found;
}

// Without a reply this gives (0, 0), the same as for a window in the screen's corner.
QPoint XDesk::origin(xcb_window_t window)
{
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
    const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return at;
}

// The focus asked for is thrown away. Waiting for its reply also sends whatever xcb still buffers,
// so callers need no xcb_flush.
void XDesk::flushAndSync()
{
    // a round trip: the server has taken every request before we go on
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void XDesk::movePointer(const QPoint &position)
{
    // For a motion event, detail 0 means absolute coordinates on the given root.
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(position.x()),
                        int16_t(position.y()), 0);
    flushAndSync();
}

void XDesk::click(const QPoint &position)
{
    movePointer(position);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    flushAndSync();
    // XTest takes the time field as a delay in ms, so the button is held for 20 ms before it is
    // released.
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, 20, XCB_NONE, 0, 0, 0);
    flushAndSync();
}

void XDesk::focus(xcb_window_t window)
{
    // Without a window manager nobody else hands a new window the keyboard. If the window goes
    // away, the focus reverts to whatever lies under the pointer.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    flushAndSync();
}

void XDesk::raise(xcb_window_t window)
{
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    flushAndSync();
}

// Searches the whole unshifted column before the shifted one, so a key that gives the character
// without a modifier wins. With 7 keysyms per code and a lowest keycode of 8, entry 211 is row 30,
// column 1: keycode 38, shifted. When nothing matches, the outputs stay untouched.
bool XDesk::keyFor(uint32_t keysym, xcb_keycode_t *code, bool *shifted)
{
    if (m_keysymsPerCode <= 0)
        return false;
    for (int column = 0; column < std::min(2, m_keysymsPerCode); ++column) {
        for (size_t i = 0; i * size_t(m_keysymsPerCode) < m_keysyms.size(); ++i) {
            if (m_keysyms[i * size_t(m_keysymsPerCode) + size_t(column)] == keysym) {
                *code = xcb_keycode_t(m_minKeycode + i);
                *shifted = column == 1;
                return true;
            }
        }
    }
    return false;
}

// `shifted` means that the key named by `modifier` is held around the tap, which need not be
// Shift: selectAll passes Control. The modifier goes down first and up last, or the key would
// arrive plain. If the map lacks the modifier, the key is tapped without it.
void XDesk::tapKey(xcb_keycode_t code, bool shifted, uint32_t modifier)
{
    xcb_keycode_t shift = 0;
    bool unused = false;
    if (shifted && !keyFor(modifier, &shift, &unused))
        shifted = false;
    if (shifted)
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (shifted)
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    flushAndSync();
}

// Stops at the first character it cannot type, with the ones before it already sent. keyMs must
// stay below 1000, since nanosleep rejects a nanosecond part of a full second.
bool XDesk::type(const QString &text, int keyMs)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7e)
            return false;
        xcb_keycode_t code = 0;
        bool shifted = false;
        // printable ASCII keysyms are the characters' own codes
        if (!keyFor(u, &code, &shifted))
            return false;
        tapKey(code, shifted);
        timespec pause{0, long(keyMs) * 1000000};
        nanosleep(&pause, nullptr);
    }
    return true;
}

void XDesk::selectAll()
{
    xcb_keycode_t code = 0;
    bool shifted = false;
    if (keyFor('a', &code, &shifted))
        tapKey(code, true, 0xffe3 /* Control_L */);
}

void XDesk::pressEnter()
{
    xcb_keycode_t code = 0;
    bool shifted = false;
    if (keyFor(0xff0d /* Return */, &code, &shifted))
        tapKey(code, false);
}

// Returns a null image unless the screen is 24 bits deep with 4 bytes per pixel, the layout
// Format_RGB32 reads.
QImage XDesk::screen()
{
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, s->width_in_pixels, s->height_in_pixels,
                      ~0u),
        nullptr);
    QImage image;
    if (reply && reply->depth == 24
        && xcb_get_image_data_length(reply) >= int(s->width_in_pixels) * s->height_in_pixels * 4)
        image = QImage(xcb_get_image_data(reply), s->width_in_pixels, s->height_in_pixels, QImage::Format_RGB32).copy();
    std::free(reply);
    return image;
}

PingRecorder::PingRecorder(const QByteArray &display)
{
    // Has its own connection because loop() takes every event off it, from another thread.
    m_connection = connectTo(display, &m_root);
    if (!m_connection)
        return;
    m_atomProtocols = internAtom(m_connection, "WM_PROTOCOLS");
    m_atomPing = internAtom(m_connection, "_NET_WM_PING");
    // Qt sends its answers to the root for StructureNotify |
    // SubstructureRedirect. Selecting the first is enough to get them, and
    // leaves map requests alone, so the display stays without a window
    // manager (only one client may select the second).
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

PingRecorder::~PingRecorder()
{
    // The thread still uses the connection, so it has to end before the disconnect.
    stop();
    if (m_connection)
        xcb_disconnect(m_connection);
}

// The order of `targets` gives the indices that quietForMs() takes and the order of stop()'s
// result. The clocks start at now, so the wait for a first answer counts as a gap.
void PingRecorder::start(const QVector<xcb_window_t> &targets, int intervalUs)
{
    stop();
    const qint64 now = monotonicNs();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_targets.clear();
        for (xcb_window_t window : targets) {
            Target target;
            target.window = window;
            target.lastAnswerNs = target.measureFromNs = target.lastLongGapEndNs = now;
            m_targets.push_back(target);
        }
    }
    m_intervalUs = intervalUs;
    m_phase.store(0);
    // Set before the thread starts, or loop() could find it false and return at once.
    m_running.store(true);
    m_thread = std::thread([this] { loop(); });
}

// Forgets the gaps so far but keeps the time of the last answer. A gap already open counts from
// here: last answer at 100 ms, restart at 130, next answer at 150 records 20 ms, not 50.
void PingRecorder::restart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = monotonicNs();
    m_phase.store(0);
    for (Target &target : m_targets) {
        target.gaps = Gaps();
        target.measureFromNs = now;
    }
}

// Gives 0 while the target has been silent for more than quietMs, otherwise the time since its
// last gap over 50 ms ended, or since start(). With that end at 1000 ms and the last answer at
// 2490, a call at 2500 returns 1500.
double PingRecorder::quietForMs(int target, double quietMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (target < 0 || size_t(target) >= m_targets.size())
        return 0;
    const Target &t = m_targets[size_t(target)];
    const qint64 now = monotonicNs();
    if (double(now - t.lastAnswerNs) / 1e6 > quietMs)
        return 0;
    return double(now - t.lastLongGapEndNs) / 1e6;
}

QVector<PingRecorder::Gaps> PingRecorder::stop()
{
    // Joined before the mutex is taken: the thread may be waiting for it in answered(), and
    // holding it here would deadlock.
    if (m_running.exchange(false) && m_thread.joinable())
        m_thread.join();
    QVector<Gaps> all;
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = monotonicNs();
    for (Target &target : m_targets) {
        // The gap still open counts as well, so a target that stopped answering does not look
        // idle.
        note(target, now, now - std::max(target.lastAnswerNs, target.measureFromNs));
        all.append(target.gaps);
    }
    m_targets.clear();
    return all;
}

// Books the whole gap to the phase in force when it ends, even if it began in the one before. The
// caller holds m_mutex.
void PingRecorder::note(Target &target, qint64 gapEnd, qint64 gap)
{
    const int phase = m_phase.load();
    const double ms = double(gap) / 1e6;
    if (ms > target.gaps.worstMs[phase]) {
        target.gaps.worstMs[phase] = ms;
        target.gaps.worstEndNs[phase] = gapEnd;
    }
}

// The ping's serial is not compared. After a stall the queued pings are answered in a burst: the
// first answer closes the long gap and the rest add tiny ones.
void PingRecorder::answered(xcb_window_t window, qint64 now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Target &target : m_targets) {
        if (target.window != window)
            continue;
        const qint64 gap = now - std::max(target.lastAnswerNs, target.measureFromNs);
        note(target, now, gap);
        // Uses the full silence, not the part since restart(), so a stall that spans a restart
        // still resets the quiet time.
        if (now - target.lastAnswerNs > 50 * 1000000LL)
            target.lastLongGapEndNs = now;
        target.lastAnswerNs = now;
        ++target.gaps.answers;
    }
}

void PingRecorder::loop()
{
    const int fd = xcb_get_file_descriptor(m_connection);
    const qint64 interval = qint64(m_intervalUs) * 1000;
    qint64 nextPing = monotonicNs();
    uint32_t serial = 1;
    // A copy of the ids, so that pings go out without holding the mutex.
    std::vector<xcb_window_t> windows;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Target &target : m_targets)
            windows.push_back(target.window);
    }
    while (m_running.load()) {
        qint64 now = monotonicNs();
        if (now >= nextPing) {
            for (xcb_window_t window : windows) {
                xcb_client_message_event_t ping{};
                ping.response_type = XCB_CLIENT_MESSAGE;
                ping.format = 32;
                ping.window = window;
                ping.type = m_atomProtocols;
                // The client sends this message back to the root with its data unchanged, so item
                // 2 tells which window answered. The serial fills the timestamp's place.
                ping.data.data32[0] = m_atomPing;
                ping.data.data32[1] = serial;
                ping.data.data32[2] = window;
                // an empty event mask sends it to the window's own client
                xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ping));
            }
            ++serial;
            xcb_flush(m_connection);
            // Counts from the planned time rather than from now, so small delays do not add up.
            nextPing += interval;
            if (nextPing < now)
                nextPing = now + interval; // this thread itself was held up: no burst to catch up
        }
        pollfd wait{fd, POLLIN, 0};
        const qint64 left = std::max<qint64>(0, nextPing - monotonicNs());
        // Rounded up to whole ms: 1.3 ms left waits 2. Rounding down would turn the last fraction
        // into a busy loop of zero waits.
        poll(&wait, 1, int((left + 999999) / 1000000));
        // Empties the queue, because events xcb has already read from the socket would not wake
        // the next poll.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit marks events sent by another client, as these answers are, and has to be
            // masked off before comparing.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
                if (message->window == m_root && message->type == m_atomProtocols
                    && message->data.data32[0] == m_atomPing)
                    answered(message->data.data32[2], monotonicNs());
            }
            std::free(event);
        }
        // A broken connection would make poll return at once, over and over. m_running stays true,
        // so stop() still joins the thread.
        if (xcb_connection_has_error(m_connection))
            break;
    }
}
