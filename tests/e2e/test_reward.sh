#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson's end: both quizzes answered right, the reward window opens, the five talents fall and
# come to rest each at its own place over the coins; closing the window ends the program with 0.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start
e2e_walk_to "Проверь свои знания."

# Presses the quiz's next button and answers the praise box, which takes the focus while it is up.
answer_right() {
    local id=$1 t=0 name=""
    xdotool windowactivate --sync "$id" 2>/dev/null
    e2e_press_next "$id"
    while [ "$t" -lt 100 ]; do
        name=$(e2e_title "$(e2e_active)")
        [ "$name" = "Warning" ] || [ "$name" = "Error" ] && break
        sleep 0.1
        t=$((t + 1))
    done
    [ "$name" = "Error" ] && e2e_fail "the quiz said the right answer was wrong"
    [ "$name" = "Warning" ] || e2e_fail "no praise box after the right answer (active: \"$name\")"
    e2e_key Return
}

# The definition quiz: five cards at the corners and the centre of 3 x 3 cells; the key is 1, 2, 5.
quiz1=$(e2e_wait_window "Проверь свои знания." 10)
sleep 0.5
for c in 1 2 5; do e2e_tick "$quiz1" 82 "$c"; done
answer_right "$quiz1"

# The morals quiz: eight cards in two rows of four; the key is 1, 2, 5, 7.
quiz2=$(e2e_wait_window "Чему вас научили притчи, рассказанные на уроке?" 10)
sleep 0.5
for c in 1 2 5 7; do e2e_tick "$quiz2" 49 "$c"; done
answer_right "$quiz2"

# A talent that fails to load gives a plain box captioned with the program's name before the
# window is displayed: wait for the window, failing on any such box on the way.
app=$(basename "$E2E_BIN")
t=0 reward=""
while [ "$t" -lt 100 ] && [ -z "$reward" ]; do
    box=$(e2e_dialogs "$app" | head -n 1)
    [ -z "$box" ] || e2e_fail "a box before the reward window: $(e2e_box_text "$box")"
    reward=$(xdotool search --onlyvisible --name '^Form11$' 2>/dev/null | head -n 1)
    sleep 0.1
    t=$((t + 1))
done
[ -n "$reward" ] || e2e_fail "no reward window within 10s"
[ -z "$(e2e_dialogs)" ] || e2e_fail "a box stands beside the reward window"
# At most about seven seconds on this screen; nothing moves afterwards.
sleep 8
e2e_shot "$WORK/reward.png"
sleep 1
e2e_shot "$WORK/reward-later.png"
[ "$(compare -metric AE "$WORK/reward.png" "$WORK/reward-later.png" null: 2>&1)" = "0" ] ||
    e2e_fail "the picture still changes after the animation"

# Where each talent rests, from the window's outer size as the program reads it.
e2e_geometry "$reward"
read -r FL FR FT FB < <(xprop -id "$reward" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
W=$((WIDTH + FL + FR)) H=$((HEIGHT + FT + FB))
B=$((H / 2 - 130)) C=$((W / 2 - 130))
if [ "$B" -le 0 ]; then TOP=0; else TOP=$(( (B + 14) / 15 * 15 )); fi
last_left() {  # the last left of a slide from C by $1 that does not pass the bound $2 (side $3)
    local v=$C
    if [ "$3" = lt ]; then while [ $((v + $1)) -ge "$2" ]; do v=$((v + $1)); done
    else while [ $((v + $1)) -le "$2" ]; do v=$((v + $1)); done; fi
    echo "$v"
}
L1=$(last_left -15 0 lt)
L2=$(last_left 15 $((W - 260)) gt)
L3=$(last_left -15 $((W / 6)) lt)
L4=$(last_left 15 $((W * 5 / 6 - 260)) gt)
L5=$C
echo "window ${W}x${H}: tops $TOP, lefts $L1 $L2 $L3 $L4 $L5"

# name, left, colour: "1.bmp" gold, "2.bmp" red, "4.bmp" green on i3, "3.bmp" copper on i4, "5.bmp" blue.
check_talent() {
    local name=$1 left=$2 r=$3 g=$4 b=$5 n
    n=$(e2e_count_colour "$WORK/reward.png" $((X + left)) $((Y + TOP)) 257 260 "$r" "$g" "$b" 20)
    [ "$n" -gt 1500 ] || e2e_fail "$name: only $n pixels of its colour at left $left, top $TOP"
}
check_talent "1.bmp (i1)" "$L1" 242 180 24
check_talent "2.bmp (i2)" "$L2" 196 38 46
check_talent "4.bmp (i3)" "$L3" 52 138 76
check_talent "3.bmp (i4)" "$L4" 224 122 56
check_talent "5.bmp (i5)" "$L5" 127 162 204
# The crossed pair: no copper where i3 rests, no green where i4 rests.
[ "$(e2e_count_colour "$WORK/reward.png" $((X + L3)) $((Y + TOP)) 257 260 224 122 56 20)" -lt 50 ] ||
    e2e_fail "copper of 3.bmp found on i3"
[ "$(e2e_count_colour "$WORK/reward.png" $((X + L4)) $((Y + TOP)) 257 260 52 138 76 20)" -lt 50 ] ||
    e2e_fail "green of 4.bmp found on i4"
# White talent pixels are not drawn: the top corners of i5's square show the coins, not white.
[ "$(e2e_count_colour "$WORK/reward.png" $((X + L5)) $((Y + TOP)) 30 30 255 255 255 3)" -lt 450 ] ||
    e2e_fail "white corners of 5.bmp are drawn"

xdotool windowactivate --sync "$reward" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 10
echo "PASS"
