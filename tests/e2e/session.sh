# SPDX-License-Identifier: GPL-3.0-or-later
# What an end-to-end test holds of its own with or without an X server: nothing of the caller's
# session, the waits, the stop of a process and what it started by their ids, a session bus and
# the accessibility bus beside it. Sourced by lib.sh and by the tests that run no X server; the
# test sets WORK (its work folder, where the logs go) and XDG_RUNTIME_DIR before it starts a bus.
set -u

APP_PID=""
DBUS_PID=""
E2E_BUS=""
A11Y_PID=""
# Seconds every wait may take at most: an X server, a bus or a window manager coming up, a window
# of the program, its exit. A wait ends as soon as what it waits for holds (or its process has
# ended); the bound only ends a failure, so it is generous for a loaded machine.
E2E_LIMIT=${E2E_LIMIT:-60}

# Nothing of the caller's session reaches a test: its display, bus, runtime folder, session manager
# and Qt settings are not ours (the test sets what it needs).
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER \
      XDG_RUNTIME_DIR XDG_SESSION_TYPE XDG_SESSION_ID XDG_SEAT XDG_VTNR XDG_CURRENT_DESKTOP DESKTOP_SESSION \
      KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
      QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
      QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Prints the last lines of the log file $1 (a helper's own words on why it failed).
e2e_show_log() {
    [ -s "$1" ] || { echo "($1 is empty)" >&2; return 0; }
    echo "--- $1 (last 40 lines):" >&2
    tail -n 40 "$1" >&2
    echo "---" >&2
}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${WORK:-}" ]; then
        touch "$WORK/.keep"
        [ -n "$APP_PID" ] && ! kill -0 "$APP_PID" 2>/dev/null && [ -f "$WORK/app.log" ] &&
            { echo "the program has ended" >&2; e2e_show_log "$WORK/app.log"; }
        [ -n "${DISPLAY:-}" ] && import -window root "$WORK/failure.png" 2>/dev/null &&
            echo "screenshot: $WORK/failure.png" >&2
    fi
    # Called inside $(...) the exit would end only the subshell: end the test itself.
    [ "$BASHPID" != "$$" ] && kill -TERM "$$"
    exit 1
}

# The bound of a wait a test expects to take $1 seconds: never under $E2E_LIMIT.
e2e_limit() { local s=${1:-10}; [ "$s" -lt "$E2E_LIMIT" ] && s=$E2E_LIMIT; echo "$s"; }
# Milliseconds of the wall clock (the digits of EPOCHREALTIME, whatever the locale's decimal mark).
e2e_ms() { local t=${EPOCHREALTIME//[!0-9]/}; echo $((t / 1000)); }

# e2e_wait_helper PID COMMAND...: runs COMMAND every 0.1 s until it succeeds (status 0); status 2
# once the process PID (the helper that should make it succeed) has ended without, 1 after
# $E2E_LIMIT seconds. HELPER_STATUS is the ended helper's exit status.
e2e_wait_helper() {
    local pid=$1 end=$(($(e2e_ms) + E2E_LIMIT * 1000))
    shift
    HELPER_STATUS=""
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            # One more look: it may have done its work and ended in the same moment.
            "$@" && return 0
            wait "$pid" 2>/dev/null
            HELPER_STATUS=$?
            return 2
        fi
        [ "$(e2e_ms)" -gt "$end" ] && return 1
        sleep 0.1
    done
}

# e2e_until WHAT PID LOG COMMAND...: e2e_wait_helper PID COMMAND..., failing with WHAT and the
# helper's log LOG unless COMMAND succeeds.
e2e_until() {
    local what=$1 pid=$2 log=$3 rc
    shift 3
    e2e_wait_helper "$pid" "$@"
    rc=$?
    [ "$rc" -eq 0 ] && return 0
    e2e_show_log "$log"
    [ "$rc" -eq 2 ] && e2e_fail "$what: it ended (exit status $HELPER_STATUS)"
    e2e_fail "$what: not within ${E2E_LIMIT}s"
}

# Ends process $1 and the processes it started, children first, by their ids.
e2e_stop_tree() {
    local pid=$1 child
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do e2e_stop_tree "$child"; done
    kill "$pid" 2>/dev/null
}

# A session bus of the test's own, as every desktop session has: the window managers that keep
# their settings in a service on it (xfwm4's xfconfd, metacity's dconf) start it from there, and
# the program finds the same bus whatever the caller's environment holds. Its socket is the
# runtime folder's "bus", where a desktop session keeps it.
e2e_start_bus() {
    local address="unix:path=$XDG_RUNTIME_DIR/bus"
    # (A socket's path has room for 107 bytes.)
    [ "${#XDG_RUNTIME_DIR}" -lt 100 ] || address="unix:tmpdir=${TMPDIR:-/tmp}"
    dbus-daemon --session --nofork --nopidfile --address="$address" --print-address=3 \
        3>"$WORK/dbus.address" >"$WORK/dbus.log" 2>&1 &
    DBUS_PID=$!
    e2e_until "the session bus did not start" "$DBUS_PID" "$WORK/dbus.log" test -s "$WORK/dbus.address"
    E2E_BUS=$(head -n 1 "$WORK/dbus.address")
    export DBUS_SESSION_BUS_ADDRESS=$E2E_BUS
}

# The accessibility bus and its registry on the test's session bus, as a desktop session offers
# them to a screen reader: AT-SPI's launcher, waited for until the bus gives the address of the
# accessibility bus.
E2E_A11Y_LAUNCHER=/usr/libexec/at-spi-bus-launcher
e2e_a11y_answers() {
    dbus-send --bus="$E2E_BUS" --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
e2e_start_a11y() {
    [ -x "$E2E_A11Y_LAUNCHER" ] || e2e_fail "no $E2E_A11Y_LAUNCHER (package at-spi2-core)"
    "$E2E_A11Y_LAUNCHER" --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    A11Y_PID=$!
    e2e_until "the accessibility bus did not come up" "$A11Y_PID" "$WORK/at-spi.log" e2e_a11y_answers
}

# Prints the ids of the processes connected to the test's own bus: the services it started on
# demand (the accessibility bus, xfconfd, dconf), which a bus leaves running on their own.
e2e_bus_clients() {
    local name
    for name in $(dbus-send --bus="$E2E_BUS" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                      org.freedesktop.DBus.ListNames 2>/dev/null | sed -n 's/^ *string ":\(.*\)"$/:\1/p'); do
        dbus-send --bus="$E2E_BUS" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null | awk '/uint32/ { print $2 }'
    done | sort -u
}

# Ends the accessibility bus, what the session bus started on demand, and the session bus.
e2e_stop_buses() {
    [ -n "$A11Y_PID" ] && e2e_stop_tree "$A11Y_PID"
    A11Y_PID=""
    if [ -n "$DBUS_PID" ]; then
        local pid
        for pid in $(e2e_bus_clients); do [ "$pid" != "$$" ] && e2e_stop_tree "$pid"; done
        e2e_stop_tree "$DBUS_PID"
    fi
    DBUS_PID=""
}
