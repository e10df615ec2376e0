#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 1024 x 768 projector the scale asked for is held to what fits: every window with a minimum
# size, at that size and with its frame, inside the work area; the lesson says so in one line on
# standard error. --fullscreen starts it in full screen.
export E2E_SCREEN=1024x768x24
source "$(dirname "$0")/lib.sh"
e2e_setup

# Starts the lesson with the arguments given; sets TITLE and FIRST (the two windows' ids).
start() {
    (cd "$WORK" && exec "$E2E_BIN" "$@") >"$WORK/out.log" 2>"$WORK/err.log" &
    APP_PID=$!
    TITLE=$(e2e_wait_window "Компьютерный урок" 15)
    FIRST=$(e2e_wait_window "Притчи в рисунках" 5)
    sleep 1
}

# Fails unless window $1 lies whole inside the 1024 x 768 screen, its frame included.
whole_on_screen() {
    local l r t b
    e2e_geometry "$1"
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ $((X - l)) -ge 0 ] && [ $((Y - t)) -ge 0 ] && [ $((X + WIDTH + r)) -le 1024 ] &&
        [ $((Y + HEIGHT + b)) -le 768 ] ||
        e2e_fail "\"$(e2e_title "$1")\" stands at $((X - l)),$((Y - t)) $((WIDTH + l + r))x$((HEIGHT + t + b)): not whole on 1024x768 ($2)"
}

is_full_screen() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# Ends the lesson by closing the title window; exit code 0.
finish() { e2e_close_to_exit "$TITLE"; }

# 1.5: (768 - 2) / 525 = 1.459, held to 1.45; the first lesson window maximized whole on screen.
start --scale 1.5
[ "$(wc -l <"$WORK/err.log")" -eq 1 ] || e2e_fail "--scale 1.5: standard error is \"$(cat "$WORK/err.log")\""
grep -qx "pritchi: --scale 1.5 lowered to 1.45, the largest at which the lesson fits the screen (1024 x 768)" \
    "$WORK/err.log" || e2e_fail "--scale 1.5: the line is \"$(cat "$WORK/err.log")\""
xprop -id "$FIRST" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    e2e_fail "--scale 1.5: the first lesson window is not maximized"
whole_on_screen "$FIRST" "--scale 1.5"
whole_on_screen "$TITLE" "--scale 1.5"
e2e_shot "$WORK/held.png"
finish

# 1.25 fits as it is: nothing said.
start --scale 1.25
[ -s "$WORK/err.log" ] && e2e_fail "--scale 1.25 printed: $(cat "$WORK/err.log")"
whole_on_screen "$FIRST" "--scale 1.25"
finish

# --fullscreen: the first lesson window fills the screen behind the title window, which keeps the
# focus on "ОК"; Return brings the lesson window to the front, still full screen.
start --fullscreen --scale 1.5
grep -q "lowered to 1.45" "$WORK/err.log" || e2e_fail "--fullscreen --scale 1.5: not held"
is_full_screen "$FIRST" || e2e_fail "--fullscreen: the first lesson window is not full screen"
e2e_geometry "$FIRST"
[ "$X,$Y ${WIDTH}x$HEIGHT" = "0,0 1024x768" ] || e2e_fail "--fullscreen: the first lesson window is at $X,$Y ${WIDTH}x$HEIGHT"
e2e_wait_active "$TITLE"
whole_on_screen "$TITLE" "--fullscreen"
e2e_key Return
e2e_wait_gone "Компьютерный урок" 5
e2e_wait_active "$FIRST"
is_full_screen "$FIRST" || e2e_fail "--fullscreen: the first lesson window left full screen on OK"
e2e_shot "$WORK/fullscreen.png"
xdotool windowactivate --sync "$FIRST" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 20
echo "PASS"
