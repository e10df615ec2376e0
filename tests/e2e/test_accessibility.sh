#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson as a screen reader meets it: a session bus and the AT-SPI registry started here, the
# program with its accessibility always on, and every window's tree read over AT-SPI and checked
# against the table in accessibility.py, each window's description with the texts a reader hears
# as it comes to the front. The quizzes are answered through the boxes' own actions.
# Where the tree cannot be read, the test fails and says why.
source "$(dirname "$0")/lib.sh"
e2e_setup

READER="$E2E_SRC/tests/e2e/accessibility.py"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed"

# The accessibility bus and its registry beside the test's session bus.
e2e_start_a11y

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
check() { /usr/bin/python3 "$READER" check "$1" || e2e_fail "the tree of \"$1\""; }
press() { /usr/bin/python3 "$READER" press "$1" "$2" || e2e_fail "pressing \"$2\" in \"$1\""; }

e2e_start
e2e_wait_window "Компьютерный урок" 20 >/dev/null
sleep 0.5
check "Компьютерный урок"

# Through the lesson window by window, each read when it is in front.
id=$(e2e_wait_window "Компьютерный урок" 5)
e2e_geometry "$id"
e2e_click $((X + 232 + 37)) $((Y + 56 + 12))
e2e_wait_gone "Компьютерный урок" 5
for step in "Притчи в рисунках" 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' \
            'Притча "О сучке с бревном"' "Притча о талантах" "Продолжите индийскую притчу" \
            'Проверьте ваши знания по теме "Притчи"'; do
    check "$step"
    # The next button by its accessible action, as a screen reader user presses it.
    press "$step" "Далее"
    sleep 0.5
done

# The quizzes: the key's boxes ticked through their actions, then the next button.
quiz="Проверь свои знания."
check "$quiz"
for box in "Небольшой рассказ нравоучительного характера. Верно?" \
           "Заключает в себе поучение или мораль в иносказательной форме. Верно?" \
           "Содержит сравнение с чем-то обычным и загадку, требующую размышления. Верно?"; do
    press "$quiz" "$box"
done
# The answer opens a modal box, inside which Qt answers no action: the mouse presses this one.
e2e_press_next "$(e2e_wait_window "$quiz" 5)"
e2e_answer_box "Warning" 10

quiz="Чему вас научили притчи, рассказанные на уроке?"
check "$quiz"
for box in "Чего не желаешь себе, не делай другим." "Не суди ближнего своего." \
           "Радуйся каждой минуте жизни." "Не зарывай таланты в землю."; do
    press "$quiz" "$box"
done
# The answer opens a modal box, inside which Qt answers no action: the mouse presses this one.
e2e_press_next "$(e2e_wait_window "$quiz" 5)"
e2e_answer_box "Warning" 10
check "Таланты на счастье"

xdotool windowactivate --sync "$(e2e_wait_window Form11 5)"
e2e_key alt+F4
e2e_wait_exit 10
echo "PASS"
