#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build of the lesson under Wine, with its own X server, openbox and Wine prefix:
# start-up and activation (the title window in front and active, Return works "ОК"), the walk of
# the next buttons with the "Confirm" box of a symbol, both quizzes wrong first ("Error") and then
# right ("Warning"), the reward window with one talent picture missing (one box captioned with the
# program's name), the documents handed to the handler registered for ".doc", Alt+F4 ending the
# program with exit code 0 from a lesson window and from the title window, and --scale 1.5.
#   test_lesson.sh pritchi.exe SOURCE_DIR TEMPLATE_PREFIX OPENER.exe
source "$(dirname "$0")/lib.sh"
wine_setup
APP=pritchi
DEFINITION="Проверь свои знания."
MORALS="Чему вас научили притчи, рассказанные на уроке?"

# Presses the next button of quiz $1, expects the box titled $2 (and not the other one), answers it.
answer() {
    local id=$1 title=$2 other=Warning
    [ "$title" = Warning ] && other=Error
    xdotool windowactivate --sync "$id" 2>/dev/null
    e2e_press_next "$id"
    e2e_wait_window "$title" 15 >/dev/null
    e2e_window_exists "$other" && e2e_fail "both an \"$other\" and a \"$title\" box"
    e2e_shot "$WORK/box-$title-$id.png"
    wine_answer_box "$title" 10
}

# --- run 1: the whole lesson, one talent picture missing ---------------------------------------
rm -f "$WORK/3.bmp"
wine_start
title=$(e2e_wait_window "Компьютерный урок" 60)
first=$(e2e_wait_window "Притчи в рисунках" 20)
# Windows' own rules decide who is in front and active. Wine draws the title window (a tool
# window) itself, outside the window manager, so X's active window does not tell: the keys do.
sleep 1.5
e2e_shot "$WORK/start.png"
read -r SW SH < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
e2e_geometry "$first"
[ "$WIDTH" -ge $((SW - 10)) ] && [ "$HEIGHT" -ge $((SH - 60)) ] || e2e_fail "first lesson window not maximized: ${WIDTH}x${HEIGHT}"
wine_client_origin "$title" 313 113
[ "$(e2e_count_colour "$WORK/start.png" "$CX" "$CY" 313 50 0 0 255 60)" -gt 20 ] || e2e_fail "the blue title is not in front"
# The focus is on "ОК": Return, sent to whatever has the keyboard, hides the title window.
e2e_key Return
e2e_wait_gone "Компьютерный урок" 5
e2e_wait_active "$first" 5

# A symbol: the fish, a quarter in and a fifth down the picture area, opens the "Confirm" box.
e2e_geometry "$first"
OX=$((X + 3)) OY=$((Y + 3)) W=$((WIDTH - 6)) H=$((HEIGHT - 47))
e2e_click $((OX + W / 4 + (W / 2 - W / 4) / 2)) $((OY + H / 5 + (2 * H / 5 - H / 5) / 2))
e2e_wait_window "Confirm" 10 >/dev/null
e2e_shot "$WORK/confirm.png"
wine_answer_box "Confirm" 10

prev=$first
for next in 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' 'Притча "О сучке с бревном"' \
            "Притча о талантах" "" 'Проверьте ваши знания по теме "Притчи"' "$DEFINITION"; do
    before=$(e2e_active)
    xdotool windowactivate --sync "$prev" 2>/dev/null
    e2e_press_next "$prev"
    sleep 0.7
    if [ -n "$next" ]; then
        id=$(e2e_wait_window "$next" 15)
    else
        id=$(e2e_active)
        [ "$id" != "$before" ] || e2e_fail "the writing-task window did not come"
    fi
    e2e_wait_active "$id" 5
    e2e_geometry "$id"
    [ "$WIDTH" -ge $((SW - 10)) ] || e2e_fail "\"$next\" is not maximized"
    prev=$id
done
e2e_shot "$WORK/quiz1.png"

# The definition quiz: the key is cards 1, 2 and 5; card 1 alone is wrong.
quiz1=$prev
e2e_tick "$quiz1" 82 1
answer "$quiz1" Error
sleep 0.5
e2e_window_exists "$MORALS" && e2e_fail "a wrong answer showed the morals quiz"
e2e_tick "$quiz1" 82 2
e2e_tick "$quiz1" 82 5
answer "$quiz1" Warning
quiz2=$(e2e_wait_window "$MORALS" 15)
e2e_wait_active "$quiz2" 5

# The morals quiz: the key is cards 1, 2, 5 and 7; card 8 beside them is wrong.
for c in 1 2 5 7 8; do e2e_tick "$quiz2" 49 "$c"; done
answer "$quiz2" Error
sleep 0.5
e2e_window_exists "Form11" && e2e_fail "a wrong answer showed the reward window"
e2e_tick "$quiz2" 49 8
xdotool windowactivate --sync "$quiz2" 2>/dev/null
e2e_press_next "$quiz2"
e2e_wait_window "Warning" 15 >/dev/null
wine_answer_box "Warning" 10

# "3.bmp" is missing: one plain box, captioned with the program's name, before the reward window.
e2e_wait_window "$APP" 20 >/dev/null
e2e_shot "$WORK/box-missing.png"
e2e_window_exists "Form11" && e2e_fail "the reward window is displayed before the box"
wine_answer_box "$APP" 10
reward=$(e2e_wait_window "Form11" 15)
sleep 0.5
e2e_window_exists "$APP" && e2e_fail "more than one box for one missing picture"
# The four talents fall within seconds; then nothing moves.
sleep 9
e2e_shot "$WORK/reward.png"
sleep 1
e2e_shot "$WORK/reward-later.png"
[ "$(compare -metric AE "$WORK/reward.png" "$WORK/reward-later.png" null: 2>&1)" = "0" ] ||
    e2e_fail "the reward picture still changes after the animation"
# The silver coins fill much of the window behind the talents.
e2e_geometry "$reward"
[ "$(e2e_count_colour "$WORK/reward.png" "$X" "$Y" "$WIDTH" "$HEIGHT" 205 205 205 30)" -gt $((WIDTH * HEIGHT / 5)) ] ||
    e2e_fail "no coins in the reward window"
xdotool windowactivate --sync "$reward" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 20

# --- run 2: the documents, then Alt+F4 on the title window --------------------------------------
cp "$E2E_SRC/kit/3.bmp" "$WORK/3.bmp"
rm -f "$WORK/opened.log"
mv "$WORK/elres.doc" "$WORK/elres.doc.away"
wine_start
title=$(e2e_wait_window "Компьютерный урок" 60)
e2e_wait_window "Притчи в рисунках" 20 >/dev/null
sleep 1.5
wine_client_origin "$title" 313 113
TX=$CX TY=$CY
# "Инф. карта" twice; "Инф. резерв" while its document is missing (Windows' shell then starts
# nothing, and the lesson goes on), then once it is there.
e2e_click $((TX + 16 + 37)) $((TY + 56 + 12))
e2e_click $((TX + 16 + 37)) $((TY + 56 + 12))
e2e_click $((TX + 96 + 37)) $((TY + 56 + 12))
sleep 2
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the program ended on a missing document"
e2e_window_exists "Error" && e2e_fail "a missing document gave a box"
mv "$WORK/elres.doc.away" "$WORK/elres.doc"
e2e_click $((TX + 96 + 37)) $((TY + 56 + 12))
t=0
while [ "$(grep -c . "$WORK/opened.log" 2>/dev/null || echo 0)" -lt 3 ] && [ "$t" -lt 100 ]; do sleep 0.1; t=$((t + 1)); done
[ -f "$WORK/opened.log" ] || e2e_fail "no document reached the handler of .doc"
map=$(wine_winpath "$WORK/infmap.doc") res=$(wine_winpath "$WORK/elres.doc")
n_map=$(grep -icxF "$map" "$WORK/opened.log") n_res=$(grep -icxF "$res" "$WORK/opened.log")
[ "$n_map" -eq 2 ] && [ "$n_res" -eq 1 ] && [ "$(grep -c . "$WORK/opened.log")" -eq 3 ] ||
    { cat "$WORK/opened.log" >&2; e2e_fail "requests: map $n_map, reserve $n_res (expected $map twice, $res once)"; }

xdotool windowactivate --sync "$title" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 20
e2e_window_exists "Притчи в рисунках" && e2e_fail "the first lesson window outlived the program"

# --- run 3: on a projector, one and a half times the size ----------------------------------------
wine_start "$E2E_BIN" --scale 1.5
title=$(e2e_wait_window "Компьютерный урок" 60)
e2e_wait_window "Притчи в рисунках" 20 >/dev/null
sleep 1
# The client, 313 x 113 as designed: 469 x 169 (313 * 3 / 2, 113 * 3 / 2) within a pixel of rounding.
e2e_geometry "$title"
border=0
[ "$WIDTH" -gt 475 ] && border=$(((WIDTH - 469) / 2))
cw=$((WIDTH - 2 * border))
[ "$cw" -ge 468 ] && [ "$cw" -le 471 ] || e2e_fail "the title window is ${WIDTH}x${HEIGHT} at --scale 1.5 (client ${cw} wide, not 469)"
e2e_shot "$WORK/scale.png"
xdotool windowactivate --sync "$title" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 20
echo "PASS"
