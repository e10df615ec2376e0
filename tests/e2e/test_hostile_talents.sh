#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with hostile talent files: "1.bmp" a pipe nobody writes, "2.bmp" a link to
# /dev/zero, "4.bmp" a folder, "3.bmp" a header claiming 60000 x 60000, "5.bmp" a link to itself.
# After the right answers five plain boxes come, one after another, each captioned with the
# program's name and saying "Could not load or display bitmap"; then the reward window with the
# coins alone; closing it ends the program with 0.
source "$(dirname "$0")/lib.sh"
e2e_setup
APP=$(basename "$E2E_BIN")
rm -f "$WORK"/[1-5].bmp
mkfifo "$WORK/1.bmp"
ln -s /dev/zero "$WORK/2.bmp"
mkdir "$WORK/4.bmp"
cp "$E2E_SRC/tests/fixtures/bitmaps/claims-60000x60000.bmp" "$WORK/3.bmp"
ln -s "$WORK/5.bmp" "$WORK/5.bmp"

e2e_start
e2e_walk_to "Проверь свои знания."

answer_right() {
    local id=$1
    xdotool windowactivate --sync "$id" 2>/dev/null
    e2e_press_next "$id"
    e2e_answer_box "Warning" 10
}
quiz1=$(e2e_wait_window "Проверь свои знания." 10)
sleep 0.5
for c in 1 2 5; do e2e_tick "$quiz1" 82 "$c"; done
answer_right "$quiz1"
quiz2=$(e2e_wait_window "Чему вас научили притчи, рассказанные на уроке?" 10)
sleep 0.5
for c in 1 2 5 7; do e2e_tick "$quiz2" 49 "$c"; done
answer_right "$quiz2"

for n in 1 2 3 4 5; do
    box=$(e2e_wait_dialog "$APP" 15)
    sleep 0.3
    text=$(e2e_box_text "$box")
    e2e_shot "$WORK/box-$n.png"
    # The OCR may misread a letter; the words must be there.
    grep -qiE "could.*not.*load.*or.*display.*bitmap" <<<"$text" || e2e_fail "box $n says \"$text\""
    e2e_window_exists "Form11" && e2e_fail "the reward window is displayed before box $n"
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    t=0
    while xdotool getwindowname "$box" >/dev/null 2>&1 && e2e_is_dialog "$box" &&
          xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; do
        [ "$t" -lt 50 ] || e2e_fail "box $n does not go"
        sleep 0.1
        t=$((t + 1))
    done
done
reward=$(e2e_wait_window "Form11" 15)
sleep 1
[ -z "$(e2e_dialogs)" ] || e2e_fail "a sixth box"
kill -0 "$APP_PID" || e2e_fail "the program died"
e2e_shot "$WORK/reward.png"
xdotool windowactivate --sync "$reward" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 15
echo "PASS"
