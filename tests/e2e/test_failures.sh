#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Failures a careful desktop program reports in one line: no display, a display that is not there,
# too little memory. Each row ends with exit code 1 and exactly its one line on standard error,
# within a bound, leaving no core in the folder it ran in; under a memory limit the program may
# instead run normally (the walk to the first quiz, every window painted). Never a hang, never
# an abort.
#   FAILURES_LIMITS: the address-space limits tried, in MiB (default below; under about 80 MiB the
#   system's loader itself refuses to map the libraries, before the program runs).
source "$(dirname "$0")/lib.sh"
e2e_setup
APP=$(basename "$E2E_BIN")
# A core would be left where the program runs, were it to abort.
ulimit -c unlimited 2>/dev/null || true

# A display number no server holds: the one of our own server plus a hundred, checked free.
ours=${DISPLAY#:}
free=$((ours + 100))
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# Runs the program with DISPLAY set as row $2 says (unset | empty | a value), no platform chosen
# (the desktop's default), and checks exit code 1 and the one line $3.
check_display_row() {
    local name=$1 how=$2 want=$3 out rc
    rm -f "$WORK"/core*
    set +e
    case "$how" in
        unset) out=$(cd "$WORK" && env -u DISPLAY -u QT_QPA_PLATFORM timeout 20 "$E2E_BIN" 2>&1 >/dev/null) ;;
        *) out=$(cd "$WORK" && env -u QT_QPA_PLATFORM DISPLAY="$how" timeout 20 "$E2E_BIN" 2>&1 >/dev/null) ;;
    esac
    rc=$?
    set -e
    [ "$rc" -eq 1 ] || e2e_fail "$name: exit code $rc (stderr: $out)"
    [ "$out" = "$want" ] || e2e_fail "$name: stderr is \"$out\", not \"$want\""
    ls "$WORK"/core* >/dev/null 2>&1 && e2e_fail "$name: a core was left"
    echo "ok: $name"
}
set -e
#                 row                 DISPLAY             the line
check_display_row "DISPLAY unset"     unset               "$APP: cannot open the display \"\" (DISPLAY is not set)"
check_display_row "DISPLAY empty"     ""                  "$APP: cannot open the display \"\""
check_display_row "no server on :$free" ":$free"          "$APP: cannot open the display \":$free\""
check_display_row "garbage"           "no such display"   "$APP: cannot open the display \"no such display\""
check_display_row "host, no server"   "localhost:$free.0" "$APP: cannot open the display \"localhost:$free.0\""
check_display_row "a line feed in it" $'a\nb'             "$APP: cannot open the display \"a\\x0Ab\""
set +e

# --- under an address-space limit: the one line and exit 1, or the lesson as usual --------------------
# One window's content, painted: more than a handful of colours (an unpainted window shows its
# background alone).
painted() {  # window $1
    local f="$WORK/painted.png" n
    import -window "$1" "$f" 2>/dev/null || return 1
    n=$(convert "$f" -format %k info: 2>/dev/null)
    [ "${n:-0}" -gt 8 ]
}

# The program ended: exit code 1 and the one line, nothing else, no core. Prints "ended".
check_ended() {  # limit
    wait "$APP_PID"
    local rc=$?
    APP_PID=""
    [ "$rc" -eq 1 ] || e2e_fail "limit $1 MiB: exit code $rc (stderr: $(head -c 600 "$WORK/app.log"))"
    [ "$(cat "$WORK/app.log")" = "$APP: out of memory" ] ||
        e2e_fail "limit $1 MiB: stderr is \"$(head -c 600 "$WORK/app.log")\", not \"$APP: out of memory\""
    ls "$WORK"/core* >/dev/null 2>&1 && e2e_fail "limit $1 MiB: a core was left"
    echo "ok: limit $1 MiB: \"$APP: out of memory\", exit 1"
}

# Waits up to $2 s for a window titled $1 while the program runs; prints its id, or nothing once
# the program has ended.
window_or_end() {
    local t=0 id
    while [ "$t" -lt $(($2 * 10)) ]; do
        kill -0 "$APP_PID" 2>/dev/null || return 0
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then echo "$id"; return 0; fi
        sleep 0.1
        t=$((t + 1))
    done
    e2e_fail "limit $LIMIT MiB: neither the window \"$1\" nor an end within $2 s"
}

STEPS=("Притчи в рисунках" 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' \
       'Притча "О сучке с бревном"' "Притча о талантах" "" \
       'Проверьте ваши знания по теме "Притчи"' "Проверь свои знания.")
for LIMIT in ${FAILURES_LIMITS:-96 160 240 320 400 500 600 700 850 1000 1500}; do
    rm -f "$WORK"/core*
    (cd "$WORK" && exec prlimit --as=$((LIMIT * 1024 * 1024)) "$E2E_BIN") >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    id=$(window_or_end "Компьютерный урок" 60)
    if [ -z "$id" ]; then check_ended "$LIMIT"; continue; fi
    sleep 0.5
    e2e_geometry "$id"
    e2e_click $((X + 232 + 37)) $((Y + 56 + 12))
    ended=0
    for step in "${STEPS[@]}"; do
        if [ -n "$step" ]; then
            id=$(window_or_end "$step" 60)
        else
            sleep 1
            kill -0 "$APP_PID" 2>/dev/null && id=$(e2e_active) || id=""
        fi
        if [ -z "$id" ]; then check_ended "$LIMIT"; ended=1; break; fi
        sleep 0.5
        # Painted, or gone with the line: a window left blank is the fault.
        if ! painted "$id"; then
            sleep 2
            kill -0 "$APP_PID" 2>/dev/null || { check_ended "$LIMIT"; ended=1; break; }
            painted "$id" || e2e_fail "limit $LIMIT MiB: the window \"$step\" stands unpainted"
        fi
        [ "$step" = "Проверь свои знания." ] && break
        xdotool windowactivate --sync "$id" 2>/dev/null
        e2e_press_next "$id"
    done
    [ "$ended" = 1 ] && continue
    # Ran as usual: closing a window ends it with 0.
    xdotool windowactivate --sync "$id" 2>/dev/null
    e2e_key alt+F4
    t=0
    while kill -0 "$APP_PID" 2>/dev/null && [ "$t" -lt 300 ]; do sleep 0.1; t=$((t + 1)); done
    kill -0 "$APP_PID" 2>/dev/null && e2e_fail "limit $LIMIT MiB: the program did not end after closing"
    wait "$APP_PID"
    rc=$?
    APP_PID=""
    if [ "$rc" -eq 0 ]; then
        [ -s "$WORK/app.log" ] && echo "note: limit $LIMIT MiB: $(head -c 300 "$WORK/app.log")"
        echo "ok: limit $LIMIT MiB: the lesson ran as usual"
    else
        [ "$rc" -eq 1 ] && [ "$(cat "$WORK/app.log")" = "$APP: out of memory" ] ||
            e2e_fail "limit $LIMIT MiB: exit code $rc on closing (stderr: $(head -c 600 "$WORK/app.log"))"
        echo "ok: limit $LIMIT MiB: \"$APP: out of memory\" on closing, exit 1"
    fi
done
echo "PASS"
