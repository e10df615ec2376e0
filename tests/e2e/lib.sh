# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end helpers: the built program under a real X server (Xvfb) with a window manager
# (openbox), driven by xdotool and judged by screenshots and the exit code. What needs no X server
# (the caller's session kept out, the waits, the buses) is session.sh's.
# A test script: source this, call e2e_setup, then e2e_start; $1 is the binary, $2 the source tree.
set -u
[ "${E2E_TRACE:-0}" = 1 ] && { PS4='+ $(date +%s.%N | cut -c7-14) '; set -x; }
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

E2E_BIN=${1:?binary}
E2E_SRC=${2:?source dir}
E2E_SCREEN=${E2E_SCREEN:-1280x800x24}
XVFB_PID=""
WM_PID=""
# The window manager the tests run under: openbox unless the environment names another of the
# school desktops' (xfwm4, metacity, icewm, fluxbox).
E2E_WM=${E2E_WM:-openbox}

e2e_cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
    e2e_stop_buses
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    if [ "${E2E_KEEP:-0}" != 1 ] && [ -n "${WORK:-}" ] && [ ! -e "$WORK/.keep" ]; then rm -rf "$WORK"; fi
}

# Makes $WORK (under $TMPDIR), a copy of kit/ to run in, with a private HOME and runtime folder and
# a stand-in desktop opener first on PATH that records each request in $WORK/opened.log; starts
# Xvfb on a display it picks itself (-displayfd), a session bus of its own and $E2E_WM on it.
e2e_setup() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 1' TERM
    cp -r "$E2E_SRC/kit/." "$WORK/"
    mkdir -p "$WORK/bin" "$WORK/runtime" "$WORK/home"
    chmod 700 "$WORK/runtime"
    cat > "$WORK/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$*" >> "$WORK/opened.log"
OPENER
    chmod +x "$WORK/bin/xdg-open"
    export PATH="$WORK/bin:$PATH"
    # Whatever a desktop application started from here writes (recent files, recovery data) stays in $WORK.
    export HOME="$WORK/home"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    export XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/home/.cache"
    export QT_QPA_PLATFORM=xcb
    # The server writes the number of the display it took to fd 3 once it listens.
    # No reset when the last client goes (a server resetting drops a client that connects meanwhile).
    Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    e2e_until "the X server did not start" "$XVFB_PID" "$WORK/xvfb.log" grep -q '[0-9]' "$WORK/display"
    export DISPLAY=":$(head -n 1 "$WORK/display")"
    e2e_until "the X server on $DISPLAY does not answer" "$XVFB_PID" "$WORK/xvfb.log" e2e_x_answers
    e2e_start_bus
    e2e_start_wm
}

e2e_x_answers() { xdpyinfo >/dev/null 2>&1; }
# True once a window manager has taken the screen (it names itself on the root window).
e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Starts $E2E_WM on the display and waits until it has taken the screen; its messages go to
# $WORK/wm.log, printed if it fails. A window manager that ends at once while the server answers
# (a connection lost to another server starting or ending beside this one) is started once more.
e2e_start_wm() {
    local attempt rc
    for attempt in 1 2; do
        case "$E2E_WM" in
            openbox) openbox >"$WORK/wm.log" 2>&1 & ;;
            xfwm4) xfwm4 --compositor=off >"$WORK/wm.log" 2>&1 & ;;
            icewm) icewm >"$WORK/wm.log" 2>&1 & ;;
            fluxbox) fluxbox >"$WORK/wm.log" 2>&1 & ;;
            metacity) metacity >"$WORK/wm.log" 2>&1 & ;;
            *) e2e_fail "unknown window manager \"$E2E_WM\"" ;;
        esac
        WM_PID=$!
        e2e_wait_helper "$WM_PID" e2e_wm_running
        rc=$?
        [ "$rc" -eq 0 ] && break
        e2e_show_log "$WORK/wm.log"
        [ "$rc" -eq 1 ] && e2e_fail "$E2E_WM did not start: not within ${E2E_LIMIT}s"
        WM_PID=""
        { [ "$attempt" -eq 1 ] && e2e_x_answers; } || e2e_fail "$E2E_WM did not start: it ended (exit status $HELPER_STATUS)"
        echo "$E2E_WM ended at its start (exit status $HELPER_STATUS) while $DISPLAY answers: once more" >&2
        cp "$WORK/wm.log" "$WORK/wm.first.log"
    done
    sleep 0.3
}

# Starts the lesson in $WORK.
e2e_start() {
    (cd "$WORK" && exec "$E2E_BIN") >"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

# e2e_poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds (status 0), for at most
# SECONDS (status 1); status 2 once the program has ended without COMMAND succeeding.
e2e_poll() {
    local end=$(($(e2e_ms) + $1 * 1000))
    shift
    until "$@"; do
        if [ -n "$APP_PID" ] && ! kill -0 "$APP_PID" 2>/dev/null; then "$@" && return 0; return 2; fi
        [ "$(e2e_ms)" -gt "$end" ] && return 1
        sleep 0.1
    done
}

# Prints the id of the first visible window whose title is exactly $1; false when there is none.
e2e_find_window() {
    local id
    id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}

# Prints the id of the visible window whose title is exactly $1, waiting for it ($2 seconds on an
# idle machine; the bound is e2e_limit's).
e2e_wait_window() {
    local title=$1 limit
    limit=$(e2e_limit "${2:-10}")
    e2e_poll "$limit" e2e_find_window "$title" && return 0
    e2e_fail "no window \"$title\" within ${limit}s"
}

# True while a visible window titled exactly $1 exists.
e2e_window_exists() { e2e_find_window "$1" >/dev/null; }
e2e_window_gone() { ! e2e_find_window "$1" >/dev/null; }

# Waits until no visible window is titled $1.
e2e_wait_gone() {
    local limit
    limit=$(e2e_limit "${2:-10}")
    e2e_poll "$limit" e2e_window_gone "$1" || e2e_fail "window \"$1\" still there after ${limit}s"
}

# Sets X, Y, WIDTH, HEIGHT (the client area on screen) of window $1. (xwininfo: xdotool's own
# figure is off by the frame under a reparenting window manager.)
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1") || e2e_fail "no window $1"
    X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WIDTH=$(awk '/^  Width:/ { print $2 }' <<<"$info")
    HEIGHT=$(awk '/^  Height:/ { print $2 }' <<<"$info")
}

e2e_active() { xdotool getactivewindow 2>/dev/null; }
# Waits until window $1 is the active one ($2 seconds on an idle machine): a window manager gives
# the focus in its own time after the map, and a key sent sooner goes to whatever held it.
e2e_is_active() { [ "$(e2e_active)" = "$1" ]; }
e2e_wait_active() {
    local id=$1 limit
    limit=$(e2e_limit "${2:-5}")
    e2e_poll "$limit" e2e_is_active "$id" ||
        e2e_fail "\"$(e2e_title "$id")\" is not the active window within ${limit}s (active: \"$(e2e_title "$(e2e_active)")\")"
}
e2e_title() { xdotool getwindowname "$1" 2>/dev/null; }

# (No --sync: it waits for the pointer to move, which never comes when it is already there.)
e2e_move() { xdotool mousemove "$1" "$2"; sleep 0.15; }
e2e_click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
# Keys to the window with the focus, e.g. e2e_key Return.
e2e_key() { xdotool key "$@"; sleep 0.3; }

e2e_shot() { import -window root "$1"; }
# Prints "R G B" of pixel ($2, $3) of screenshot $1.
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
# Counts the pixels of screenshot $1 inside the rectangle $2 $3 $4 $5 (x y w h) that are near
# the colour $6 $7 $8 (each channel within ${9:-40}).
e2e_count_colour() {
    local f=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tol=${9:-40}
    convert "$f" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
        awk -v r="$r" -v g="$g" -v b="$b" -v t="$tol" -F'[(),: ]+' 'NR > 1 {
            dr = $3 - r; dg = $4 - g; db = $5 - b
            if (dr < 0) dr = -dr; if (dg < 0) dg = -dg; if (db < 0) db = -db
            if (dr <= t && dg <= t && db <= t) n++ } END { print n + 0 }'
}

# Clicks the next button of the lesson window $1 (default: the active window): it sits at the
# right end of the 41 px bottom bar, whatever the window's width.
e2e_press_next() {
    local id=${1:-$(e2e_active)}
    e2e_geometry "$id"
    e2e_click $((X + WIDTH - 22)) $((Y + HEIGHT - 19))
}

# Presses OK on the message box titled $1 (waits for it), by Return. (A real key to the active
# window: keys sent to a window id are synthetic, and Qt's modal state does not survive them.)
e2e_answer_box() {
    local id
    id=$(e2e_wait_window "$1" "${2:-10}")
    xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool key Return
    sleep 0.3
    e2e_wait_gone "$1" 5
}

# True when window $1 is a dialog (a message box or another modal box), by its window type.
e2e_is_dialog() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

# Prints the ids of the visible dialogs titled exactly $1 (all visible dialogs when $1 is empty).
e2e_dialogs() {
    local id pattern='.*'
    [ -n "${1:-}" ] && pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
        e2e_is_dialog "$id" && echo "$id"
    done
}

# Prints the id of the first visible dialog titled exactly $1, waiting for it ($2 seconds).
e2e_find_dialog() { local id; id=$(e2e_dialogs "$1" | head -n 1); [ -n "$id" ] && echo "$id"; }
e2e_wait_dialog() {
    local title=$1 limit
    limit=$(e2e_limit "${2:-10}")
    e2e_poll "$limit" e2e_find_dialog "$title" && return 0
    e2e_fail "no dialog \"$title\" within ${limit}s"
}

# Prints the text that message box $1 shows, read off the screen (tesseract), on one line.
e2e_box_text() {
    local f
    f=$(mktemp "$WORK/box.XXXXXX")
    import -window "$1" "$f.png" 2>/dev/null || { rm -f "$f"; return 1; }
    # Scaled up and grey: the OCR reads a 9 pt interface font far better at three times its size.
    convert "$f.png" -colorspace Gray -resize 300% "$f-big.png"
    tesseract "$f-big.png" - --psm 6 2>/dev/null | tr '\n' ' ' | tr -s ' '
    echo
    rm -f "$f" "$f.png" "$f-big.png"
}

# From the title window to the lesson window titled $1, pressing "ОК" and then the next buttons.
e2e_walk_to() {
    local target=$1 id
    id=$(e2e_wait_window "Компьютерный урок" 15)
    e2e_geometry "$id"
    e2e_click $((X + 232 + 37)) $((Y + 56 + 12))
    e2e_wait_gone "Компьютерный урок" 5
    local step
    for step in "Притчи в рисунках" 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' \
                'Притча "О сучке с бревном"' "Притча о талантах" "" \
                'Проверьте ваши знания по теме "Притчи"' "Проверь свои знания."; do
        [ "$step" = "$target" ] && return 0
        if [ -n "$step" ]; then id=$(e2e_wait_window "$step" 10); else id=$(e2e_active); fi
        xdotool windowactivate --sync "$id" 2>/dev/null
        e2e_press_next "$id"
    done
    [ "$target" = "Проверь свои знания." ] || e2e_fail "unknown step \"$target\""
}

# Sets CX, CY (the outer top-left on screen) and CW, CH (the size) of card $3 (from 1) of quiz
# window $1 whose header bars take $2 pixels, by the card grid on the container's outer size:
# 3 x 3 cells for the definition quiz (82 px of headers), 4 x 2 for the morals quiz.
e2e_card_place() {
    local id=$1 headers=$2 card=$3 cols rows col row
    e2e_geometry "$id"
    # Middle panel below the headers (2 px border), the container inside its 1 px bevel.
    local cont_x=$((X + 3)) cont_y=$((Y + headers + 3))
    local W=$((WIDTH - 6)) H=$((HEIGHT - headers - 41 - 6))
    if [ "$headers" -eq 82 ]; then
        cols=3 rows=3
        local cells=(0:0 2:0 1:1 0:2 2:2)
        col=${cells[card - 1]%:*} row=${cells[card - 1]#*:}
    else
        cols=4 rows=2
        col=$(((card - 1) % 4)) row=$(((card - 1) / 4))
    fi
    # The cards lie in the container's client area, inside its 2 px border.
    CX=$((cont_x + 2 + col * W / cols)) CY=$((cont_y + 2 + row * H / rows))
    CW=$((W / cols)) CH=$((H / rows))
}

# Clicks the square of the check box of card $3 of quiz window $1 whose header bars take $2
# pixels: inside the card's border and bevel and the strip's border.
e2e_tick() {
    e2e_card_place "$@"
    e2e_click $((CX + 5 + 7)) $((CY + 5 + 8))
}

# Waits for the program to end and checks its exit code is 0. (Under the sanitizers the exit, with
# its leak check, takes longer; the bound is e2e_limit's.)
e2e_program_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
e2e_wait_exit() {
    local limit rc
    limit=$(e2e_limit "${1:-10}")
    e2e_poll "$limit" e2e_program_ended || e2e_fail "the program did not end within ${limit}s"
    wait "$APP_PID"
    rc=$?
    APP_PID=""
    [ "$rc" -eq 0 ] || { e2e_show_log "$WORK/app.log"; e2e_fail "exit code $rc"; }
}

# Closes window $1 with Alt+F4 and waits for the program to end with exit code 0. A window just
# mapped may not hold the keyboard yet on a loaded machine: the key goes again, three times at most.
e2e_close_to_exit() {
    local try
    for try in 1 2 3; do
        xdotool windowactivate --sync "$1" 2>/dev/null
        e2e_key alt+F4
        for _ in $(seq 1 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
        kill -0 "$APP_PID" 2>/dev/null || break
    done
    e2e_wait_exit 20
}
