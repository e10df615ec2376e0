#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two quizzes on screen: ticks clicked on their squares turn statements red, a wrong answer
# gives the "Error" box and nothing more, a right one the "Warning" box and then the next window;
# closing a window ends the program with 0.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start
e2e_walk_to "Проверь свои знания."

DEFINITION="Проверь свои знания."
MORALS="Чему вас научили притчи, рассказанные на уроке?"

# Red text pixels inside card $3, from a fresh screenshot.
red_in_card() {
    e2e_card_place "$@"
    e2e_shot "$WORK/card.png"
    e2e_count_colour "$WORK/card.png" "$CX" "$CY" "$CW" "$CH" 255 0 0 60
}

# Presses the next button of quiz $1 and expects the box titled $2; answers it.
answer() {
    local id=$1 title=$2
    xdotool windowactivate --sync "$id" 2>/dev/null
    e2e_press_next "$id"
    e2e_wait_window "$title" 10 >/dev/null
    local other=Warning
    [ "$title" = Warning ] && other=Error
    e2e_window_exists "$other" && e2e_fail "both an \"$other\" and a \"$title\" box"
    e2e_shot "$WORK/box-$title-$id.png"
    e2e_answer_box "$title" 10
}

# --- the definition quiz: cards 1, 2 and 5 are right ---------------------------------------------
quiz1=$(e2e_wait_window "$DEFINITION" 10)
sleep 0.5
[ "$(red_in_card "$quiz1" 82 1)" -eq 0 ] || e2e_fail "card 1 is red before any tick"
e2e_tick "$quiz1" 82 1
[ "$(red_in_card "$quiz1" 82 1)" -gt 50 ] || e2e_fail "ticked card 1 is not red"
# Ticking and unticking card 3 leaves it black.
e2e_tick "$quiz1" 82 3
[ "$(red_in_card "$quiz1" 82 3)" -gt 50 ] || e2e_fail "ticked card 3 is not red"
e2e_tick "$quiz1" 82 3
[ "$(red_in_card "$quiz1" 82 3)" -eq 0 ] || e2e_fail "unticked card 3 is still red"

# Wrong: only card 1.
answer "$quiz1" Error
sleep 0.5
e2e_window_exists "$MORALS" && e2e_fail "a wrong answer showed the morals quiz"
[ "$(e2e_active)" = "$quiz1" ] || e2e_fail "the definition quiz is not in front after the retry box"
[ "$(red_in_card "$quiz1" 82 1)" -gt 50 ] || e2e_fail "the wrong answer reset card 1"

# Right: cards 1, 2, 5.
e2e_tick "$quiz1" 82 2
e2e_tick "$quiz1" 82 5
answer "$quiz1" Warning
quiz2=$(e2e_wait_window "$MORALS" 10)
sleep 0.5
[ "$(e2e_active)" = "$quiz2" ] || e2e_fail "the morals quiz is not in front"
e2e_window_exists "$DEFINITION" || e2e_fail "the definition quiz went away"

# --- the morals quiz: cards 1, 2, 5 and 7 are right ----------------------------------------------
for c in 1 2 5 7 8; do e2e_tick "$quiz2" 49 "$c"; done
[ "$(red_in_card "$quiz2" 49 8)" -gt 30 ] || e2e_fail "ticked morals card 8 is not red"
[ "$(red_in_card "$quiz2" 49 6)" -eq 0 ] || e2e_fail "unticked morals card 6 is red"
# Wrong: one box more than the key.
answer "$quiz2" Error
sleep 0.5
e2e_window_exists "Form11" && e2e_fail "a wrong answer showed the reward window"
[ "$(e2e_active)" = "$quiz2" ] || e2e_fail "the morals quiz is not in front after the retry box"

e2e_tick "$quiz2" 49 8
[ "$(red_in_card "$quiz2" 49 8)" -eq 0 ] || e2e_fail "unticked morals card 8 is still red"
answer "$quiz2" Warning
reward=$(e2e_wait_window "Form11" 15)
sleep 0.5
[ "$(e2e_active)" = "$reward" ] || e2e_fail "the reward window is not in front"
e2e_window_exists "$MORALS" || e2e_fail "the morals quiz went away"

# Closing a window ends the lesson with 0.
xdotool windowactivate --sync "$reward" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 10
echo "PASS"
