#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every window: the built lesson under its own Xvfb and openbox at 1280 x 800, walked
# through as a class sees it, each lesson window maximized: the title window over the first lesson
# window (form1), every lesson window (form2 … form11, the reward window once its talents rest),
# a hotspot's highlight and its box (form2-highlight, form2-box), and the definition quiz's retry
# and praise boxes (form9-retry, form9-praise). Each PNG is reduced to a 256-colour palette and
# stripped of its time stamps, so an unchanged window gives the same file again.
# The pictures go into the program's build tree (build/window-shots/); --refresh-docs writes them
# over the committed ones in docs/windows/ instead.
# Needs Xvfb, openbox, xdotool, x11-utils and ImageMagick.
#   scripts/window-shots.sh [--refresh-docs] [path to the built program, default build/pritchi]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
refresh=0
if [ "${1:-}" = --refresh-docs ]; then refresh=1; shift; fi
case "${1:-}" in -*) echo "usage: $0 [--refresh-docs] [built program]" >&2; exit 2 ;; esac
bin=$(realpath "${1:-$top/build/pritchi}")
[ -x "$bin" ] || { echo "no built program at $bin" >&2; exit 1; }
if [ "$refresh" = 1 ]; then out="$top/docs/windows"; else out="$(dirname "$bin")/window-shots"; fi
mkdir -p "$out"

E2E_SCREEN=1280x800x24
source "$top/tests/e2e/lib.sh" "$bin" "$top"
e2e_setup
e2e_start

# Saves the screen as $1.png, in a palette of 256 colours (the pictures keep their look; a full
# colour shot is three times the size), or of 64 where that still takes over 256 KiB (the reward
# window's shaded coins).
save() {
    import -window root "$WORK/shot.png"
    convert "$WORK/shot.png" +dither -colors 256 -strip PNG8:"$out/$1.png"
    [ "$(stat -c %s "$out/$1.png")" -gt 262144 ] &&
        convert "$WORK/shot.png" +dither -colors 64 -strip PNG8:"$out/$1.png"
    echo "$out/$1.png: $(($(stat -c %s "$out/$1.png") / 1024)) KiB"
}

# Waits for window $1 (its id) to fill the screen.
wait_maximized() {
    local t=0
    while :; do
        e2e_geometry "$1"
        [ "$WIDTH" -ge 1270 ] && return 0
        [ "$t" -gt 50 ] && e2e_fail "window $1 is not maximized: ${WIDTH}x${HEIGHT}"
        sleep 0.1
        t=$((t + 1))
    done
}

# Brings window $1 (its id) to the front, waits for it to fill the screen, lets it paint, and
# saves the screen as $2.png.
shoot() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    wait_maximized "$1"
    sleep 0.7
    save "$2"
}

# Waits for the message box titled $1, lets it paint over its window, saves the screen as $2.png
# and presses its OK.
shoot_box() {
    e2e_wait_window "$1" 10 >/dev/null
    sleep 0.7
    save "$2"
    e2e_answer_box "$1" 5
}

# The title window in front of the first lesson window, "ОК" holding the focus.
title=$(e2e_wait_window "Компьютерный урок" 20)
first=$(e2e_wait_window "Притчи в рисунках" 10)
wait_maximized "$first"
xdotool windowactivate --sync "$title"
sleep 0.7
save form1
e2e_key Return
e2e_wait_gone "Компьютерный урок" 5

# The symbols window: at rest with the pointer beside the symbols, the fish traced under the
# pointer, the fish's box. (The hotspots as the picture-hotspot test finds them.)
e2e_geometry "$first"
OX=$((X + 3)) OY=$((Y + 3)) W=$((WIDTH - 6)) H=$((HEIGHT - 47))
fish_x=$((OX + W / 4 + 1 + (W / 2 - W / 4 - 1) / 2)) fish_y=$((OY + H / 5 + 1 + (2 * H / 5 - H / 5 - 1) / 2))
beside_x=$((OX + 3 * W / 4)) beside_y=$((OY + H / 2))
e2e_move "$beside_x" "$beside_y"
shoot "$first" form2
e2e_move $((fish_x - 5)) $((fish_y - 5))
e2e_move "$fish_x" "$fish_y"
sleep 0.5
save form2-highlight
e2e_click "$fish_x" "$fish_y"
shoot_box Confirm form2-box
e2e_move "$beside_x" "$beside_y"
e2e_press_next "$first"

n=3
for caption in 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' \
               'Притча "О сучке с бревном"' "Притча о талантах" "" \
               'Проверьте ваши знания по теме "Притчи"'; do
    if [ -n "$caption" ]; then id=$(e2e_wait_window "$caption" 10); else sleep 1; id=$(e2e_active); fi
    shoot "$id" "form$n"
    e2e_press_next "$id"
    n=$((n + 1))
done

# The definition quiz: as it opens, a wrong answer (card 1 alone) and its retry box, then the right
# one (cards 1, 2, 5) and its praise box.
quiz=$(e2e_wait_window "Проверь свои знания." 10)
shoot "$quiz" form9
e2e_tick "$quiz" 82 1
e2e_press_next "$quiz"
shoot_box Error form9-retry
sleep 0.5
xdotool windowactivate --sync "$quiz" 2>/dev/null
for c in 2 5; do e2e_tick "$quiz" 82 "$c"; done
e2e_press_next "$quiz"
shoot_box Warning form9-praise

quiz=$(e2e_wait_window "Чему вас научили притчи, рассказанные на уроке?" 10)
shoot "$quiz" form10
for c in 1 2 5 7; do e2e_tick "$quiz" 49 "$c"; done
e2e_press_next "$quiz"
e2e_answer_box Warning 10

reward=$(e2e_wait_window "Form11" 15)
sleep 8  # the talents fall and come to rest
shoot "$reward" form11

xdotool windowactivate --sync "$reward" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 10
