#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --scale F draws the lesson F times its designed size, for a projector; a value outside 0.5 … 4,
# no value or any other argument is refused with a message and exit status 2, before any window.
# A screen tall enough for scale 2 (the lesson is held to what fits: 1198 / 525 = 2.28).
export E2E_SCREEN=1920x1200x24
source "$(dirname "$0")/lib.sh"
e2e_setup

# Runs the program with the arguments given; sets RC and ERR (its standard error).
run_refused() {
    local t=0
    (cd "$WORK" && exec "$E2E_BIN" "$@") >"$WORK/out.log" 2>"$WORK/err.log" &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        [ "$t" -gt 100 ] && { kill "$pid"; e2e_fail "\"$*\" was not refused: the program runs"; }
        sleep 0.1
        t=$((t + 1))
    done
    wait "$pid"
    RC=$?
    ERR=$(cat "$WORK/err.log")
}

while IFS='|' read -r args message; do
    # shellcheck disable=SC2086
    run_refused $args
    [ "$RC" -eq 2 ] || e2e_fail "\"$args\": exit status $RC, not 2"
    grep -qF -- "$message" <<<"$ERR" || e2e_fail "\"$args\": the message is \"$ERR\""
    grep -qF -- "usage: pritchi [--fullscreen] [--scale F]" <<<"$ERR" || e2e_fail "\"$args\": no usage line in \"$ERR\""
    [ -s "$WORK/out.log" ] && e2e_fail "\"$args\": wrote to standard output"
done <<'CASES'
--scale 0|--scale needs a number from 0.5 to 4, not "0"
--scale 5|--scale needs a number from 0.5 to 4, not "5"
--scale abc|--scale needs a number from 0.5 to 4, not "abc"
--scale=4.01|--scale needs a number from 0.5 to 4, not "4.01"
--scale|--scale needs a number from 0.5 to 4
--full-screen|unknown argument "--full-screen"
--scale 2 extra|unknown argument "extra"
CASES

# The title window's outer size at a scale, its frame included: sets W and H. (The frame is the
# window manager's, in screen pixels; the window's designed size includes it.)
title_size() {
    (cd "$WORK" && exec "$E2E_BIN" "$@") >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    local id
    id=$(e2e_wait_window "Компьютерный урок" 15)
    sleep 0.5
    e2e_geometry "$id"
    local l r t b
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    W=$((WIDTH + l + r)) H=$((HEIGHT + t + b))
    e2e_shot "$WORK/title-$*.png"
    # Closing the title window ends the lesson, with 0.
    e2e_close_to_exit "$id"
    [ -s "$WORK/app.log" ] && e2e_fail "\"$*\" printed: $(cat "$WORK/app.log")"
}

# Near: within 2 screen pixels, as the window manager's frame (whole screen pixels) is taken from
# the designed size in the scaled unit and Qt rounds it there.
near() { [ $(($1 - $2)) -ge -2 ] && [ $(($1 - $2)) -le 2 ]; }

title_size --scale 1
[ "${W}x$H" = 321x139 ] || e2e_fail "title window at scale 1 is ${W}x$H, not 321x139"
title_size --scale 2
near "$W" 642 && near "$H" 278 || e2e_fail "title window at scale 2 is ${W}x$H, not 642x278"
# 321 x 1.5 = 481.5 and 139 x 1.5 = 208.5.
title_size --scale=1.5
near "$W" 482 && near "$H" 208 || e2e_fail "title window at scale 1.5 is ${W}x$H, not 481.5 x 208.5"
