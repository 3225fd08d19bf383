#!/bin/sh
# A stand-in for adb in tests. Every call appends its arguments, one line,
# to $FAKEADB_LOG. $FAKEADB_MODE chooses how "forward" behaves:
#   port     prints the local port asked for, as some adb builds do, and
#            succeeds
#   list     prints nothing and succeeds; "forward --list" shows the forwarding
#   nolist   prints nothing and succeeds; "forward --list" shows nothing
#   fail     prints an error and fails
#   hang     never ends (the caller's time limit must end it)
# and how every call, "devices" included, behaves:
#   devhang  answers nothing for 30 s, then ends without an answer (the
#            caller's time limit must end it first)
#   devheld  never ends while the program that ran it runs, and ends within
#            a second of it: a close that waits for it never ends
#   devfail  prints an error and fails
#   nodaemon its server does not start: says so, as adb does, and fails
#   garbage  prints lines that are no answer of adb and succeeds
#   flood    prints without end
#   nodevice lists no device attached
#   fresh    starts its server first, saying so on its error output as adb
#            does, then answers as in port
# "devices -l" lists each device with the model it says it is.
#
# With $FAKEADB_SERVER naming a folder, it keeps a server as adb does: a
# call that finds none running starts one (a process of its own, its id in
# server.pid while it runs and in started for good, writing each signal it
# gets to signals) and says so on its
# error output; "start-server" only starts it; "kill-server" ends it as
# adb's own kill-server does, once the file $FAKEADB_KILL_GATE names is
# there when that is set. With $FAKEADB_START_GATE set, a call that starts
# the server says it has started only once the file that names is there.
[ -n "$FAKEADB_LOG" ] && echo "$*" >> "$FAKEADB_LOG"
mode="${FAKEADB_MODE:-port}"
if [ -n "$FAKEADB_SERVER" ]; then
    PATH="$PATH:/usr/bin:/bin"
    pidfile="$FAKEADB_SERVER/server.pid"
    if [ "$1" = "kill-server" ] && [ -n "$FAKEADB_KILL_GATE" ]; then
        while [ ! -e "$FAKEADB_KILL_GATE" ] && [ -d "$FAKEADB_SERVER" ]; do sleep 0.05; done
    fi
    running=
    if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        running=yes
    fi
    if [ "$1" = "kill-server" ]; then
        if [ -n "$running" ]; then
            kill -TERM "$(cat "$pidfile")"
            rm -f "$pidfile"
        fi
        exit 0
    fi
    if [ -z "$running" ]; then
        echo "* daemon not running; starting now at tcp:5037" >&2
        sh -c 'for s in TERM INT HUP QUIT USR1 USR2; do trap "echo $s >> \"$1/signals\"; exit 0" $s; done
               while :; do sleep 1 & wait $!; done' fakeadb-server "$FAKEADB_SERVER" \
            </dev/null >/dev/null 2>&1 &
        echo $! > "$pidfile"
        echo $! >> "$FAKEADB_SERVER/started"
        if [ -n "$FAKEADB_START_GATE" ]; then
            while [ ! -e "$FAKEADB_START_GATE" ] && [ -d "$FAKEADB_SERVER" ]; do sleep 0.05; done
        fi
        echo "* daemon started successfully" >&2
    fi
    [ "$1" = "start-server" ] && exit 0
fi
if [ "$mode" = "fresh" ]; then
    echo "* daemon not running; starting now at tcp:5037" >&2
    echo "* daemon started successfully" >&2
    mode=port
fi
case "$mode" in
    devhang) exec sleep 30 ;;
    devheld)
        while kill -0 "$PPID" 2>/dev/null; do sleep 1; done
        exit 1 ;;
    devfail) echo "adb: cannot connect to daemon" >&2; exit 1 ;;
    nodaemon)
        echo "* daemon not running; starting now at tcp:5037" >&2
        echo "could not read ok from ADB Server" >&2
        echo "* failed to start daemon" >&2
        echo "adb: cannot connect to daemon" >&2
        exit 1 ;;
    garbage) echo "Segmentation fault in libusb"; echo "0x7f00 0x7f01"; exit 0 ;;
    flood) exec yes "CAM0001	device CAM0001	device CAM0001	device" ;;
esac
if [ "$1" = "devices" ] && [ "$mode" = "nodevice" ]; then
    echo "List of devices attached"
    echo
    exit 0
fi
if [ "$1" = "devices" ] && [ "$2" = "-l" ]; then
    echo "List of devices attached"
    printf 'CAM0001\tdevice usb:1-1 product:kivcam model:KivPellam device:kivcam transport_id:1\n'
    printf 'CAM0002\tunauthorized usb:1-2 transport_id:2\n'
    printf 'emulator-5554\tdevice product:sdk_phone model:Android_SDK_built_for_x86 device:generic transport_id:3\n'
    echo
    exit 0
fi
if [ "$1" = "devices" ]; then
    echo "* daemon not running; starting now at tcp:5037"
    echo "List of devices attached"
    printf 'CAM0001\tdevice\n'
    printf 'CAM0002\tunauthorized\n'
    printf 'emulator-5554\tdevice\n'
    echo
    exit 0
fi
[ "$mode" = "hang" ] && exec sleep 30
if [ "$1" = "forward" ] && [ "$2" = "--remove" ]; then
    echo "adb: error: listener '$3' not found" >&2
    exit 1
fi
if [ "$1" = "forward" ] && [ "$2" = "--list" ]; then
    [ "$mode" = "list" ] && printf 'CAM0001 tcp:8088 tcp:8087\n'
    exit 0
fi
if [ "$1" = "-s" ] && [ "$3" = "forward" ]; then
    case "$mode" in
        port) echo "${4#tcp:}"; exit 0 ;;
        list|nolist) exit 0 ;;
        *) echo "adb: error: device '$2' not found" >&2; exit 1 ;;
    esac
fi
exit 1
