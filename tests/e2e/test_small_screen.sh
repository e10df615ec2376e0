#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson on a 640 x 480 screen: each window maximized lies on the screen, caption included,
# and its next button, pressed where it stands, leads on, down to the first quiz.
E2E_SCREEN=640x480x24
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start
on_screen() {  # window $1, titled $2: its client area and the frame's caption above it on the screen
    e2e_geometry "$1"
    local top
    top=$(xprop -id "$(xdotool search --name "^$2\$" 2>/dev/null | head -n 1)" _NET_FRAME_EXTENTS 2>/dev/null |
          awk -F', ' '/=/ { print $3 }')
    [ "$X" -ge 0 ] && [ "$((Y - ${top:-0}))" -ge 0 ] && [ "$((X + WIDTH))" -le 640 ] && [ "$((Y + HEIGHT))" -le 480 ] ||
        e2e_fail "\"$2\" stands at $X,$Y ${WIDTH}x$HEIGHT (caption ${top:-?} px), off the 640 x 480 screen"
}
id=$(e2e_wait_window "Компьютерный урок" 30)
sleep 1
on_screen "$id" "Компьютерный урок"
e2e_geometry "$id"
e2e_click $((X + 232 + 37)) $((Y + 56 + 12))
e2e_wait_gone "Компьютерный урок" 10
n=0
for step in "Притчи в рисунках" 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' \
            'Притча "О сучке с бревном"' "Притча о талантах" "" \
            'Проверьте ваши знания по теме "Притчи"' "Проверь свои знания."; do
    if [ -n "$step" ]; then id=$(e2e_wait_window "$step" 10); else sleep 1; id=$(e2e_active); fi
    xdotool windowactivate --sync "$id" 2>/dev/null
    sleep 0.5
    on_screen "$id" "$step"
    n=$((n + 1))
    e2e_shot "$WORK/window-$n.png"
    [ "$step" = "Проверь свои знания." ] && break
    e2e_press_next "$id"
done
[ "$(e2e_title "$(e2e_active)")" = "Проверь свои знания." ] || e2e_fail "the chain did not reach the first quiz"
e2e_key alt+F4
e2e_wait_exit 30
echo "PASS"
