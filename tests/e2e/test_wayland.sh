#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson as a Wayland client (QT_QPA_PLATFORM=wayland) under weston's headless backend, with
# a runtime folder, Wayland socket, session bus and accessibility bus of its own. Weston takes no
# input from outside, so the walk goes through the controls' own accessible actions, as a screen
# reader user works them: the lesson starts, the title window lies whole on the screen, the walk
# reaches the reward window, and closing it ends the program with exit code 0.
#   test_wayland.sh BINARY SOURCE_DIR
source "$(dirname "$0")/session.sh"
BIN=${1:?binary}
SRC=${2:?source dir}
WALK="$SRC/tests/e2e/wayland_walk.py"
command -v weston >/dev/null || e2e_fail "no weston (package weston)"
[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || e2e_fail "no Qt Wayland platform (package qt6-wayland)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-wl.XXXXXX")
WESTON_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    e2e_stop_buses
    [ -n "$WESTON_PID" ] && e2e_stop_tree "$WESTON_PID"
    wait 2>/dev/null
    [ -e "$WORK/.keep" ] && echo "kept: $WORK" >&2
    [ -e "$WORK/.keep" ] || rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' TERM
cp -r "$SRC/kit/." "$WORK/"
mkdir -p "$WORK/runtime" "$WORK/home"
chmod 700 "$WORK/runtime"
# No X display (session.sh keeps the caller's session out): our own runtime folder, home and buses.
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home"
export XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/home/.cache"
SOCKET=wayland-pritchi

# --debug: the scene graph can be read (weston-debug).
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --socket="$SOCKET" \
    --idle-time=0 --debug --log="$WORK/weston.log" >/dev/null 2>&1 &
WESTON_PID=$!
for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || { cat "$WORK/weston.log" >&2; e2e_fail "weston did not start"; }

e2e_start_bus
e2e_start_a11y

export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$SOCKET QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A headless compositor has no GPU: the lesson's windows are drawn into shared memory as always,
# and no GL driver is loaded for nothing (nor unloaded, with what it keeps, under the leak checker).
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
(cd "$WORK" && exec "$BIN") >"$WORK/app.log" 2>&1 &
APP_PID=$!

# The title window on the screen, whole, at its designed outer size, as weston's own scene graph
# has it (its debug scope; the compositor alone knows where it put a window).
sleep 2
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the lesson did not start: $(cat "$WORK/app.log")"
place=""
for _ in $(seq 1 20); do
    timeout 10 weston-debug scene-graph >"$WORK/scene.txt" 2>&1
    place=$(grep -A1 "top-level window 'Компьютерный урок'" "$WORK/scene.txt" | sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p')
    [ -n "$place" ] && break
    sleep 0.3
done
[ -n "$place" ] || e2e_fail "weston shows no title window: $(cat "$WORK/scene.txt")"
read -r x1 y1 x2 y2 <<<"$place"
[ "$x1" -ge 0 ] && [ "$y1" -ge 0 ] && [ "$x2" -le 1280 ] && [ "$y2" -le 800 ] ||
    e2e_fail "the title window stands at ($x1, $y1) -> ($x2, $y2): not whole on the 1280 x 800 screen"
[ $((x2 - x1))x$((y2 - y1)) = 321x139 ] || e2e_fail "the title window is $((x2 - x1))x$((y2 - y1)), not 321x139"
grep -q "top-level window 'Притчи в рисунках'" "$WORK/scene.txt" || e2e_fail "weston shows no first lesson window"

/usr/bin/python3 "$WALK" walk >"$WORK/walk.log" 2>&1 || e2e_fail "the walk: $(tail -n 3 "$WORK/walk.log")"
/usr/bin/python3 "$WALK" close "Таланты на счастье" >>"$WORK/walk.log" 2>&1 || e2e_fail "closing: $(tail -n 1 "$WORK/walk.log")"
for _ in $(seq 1 300); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && e2e_fail "the lesson did not end"
wait "$APP_PID"
rc=$?
APP_PID=""
[ "$rc" -eq 0 ] || e2e_fail "exit code $rc: $(cat "$WORK/app.log")"
echo "PASS"
