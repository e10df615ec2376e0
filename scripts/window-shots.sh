#!/usr/bin/env bash
# Makes docs/windows/form2.png … form11.png: the built lesson under its own Xvfb and openbox at
# 1280 x 800, each lesson window maximized as a class sees it, walked through by its next buttons
# (the quizzes answered right). Needs Xvfb, openbox, xdotool, x11-utils and ImageMagick.
#   scripts/window-shots.sh [path to the built program, default build/pritchi]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$top/build/pritchi}")
[ -x "$bin" ] || { echo "no built program at $bin" >&2; exit 1; }
out="$top/docs/windows"
mkdir -p "$out"

E2E_SCREEN=1280x800x24
source "$top/tests/e2e/lib.sh" "$bin" "$top"
e2e_setup
e2e_start

# Waits for window $1 (its id) to fill the screen, lets it paint, and saves it as form$2.png.
shoot() {
    local id=$1 n=$2 t=0
    xdotool windowactivate --sync "$id" 2>/dev/null
    while :; do
        e2e_geometry "$id"
        [ "$WIDTH" -ge 1270 ] && break
        [ "$t" -gt 50 ] && e2e_fail "Form$n is not maximized: ${WIDTH}x${HEIGHT}"
        sleep 0.1
        t=$((t + 1))
    done
    sleep 0.7
    import -window root "$out/form$n.png"
    echo "$out/form$n.png"
}

# Clicks the check box of card $3 of quiz window $1 whose header bars take $2 pixels (the card
# grid on the container's outer size: 3 x 3 cells for the definition quiz, 4 x 2 for the morals).
tick() {
    local id=$1 headers=$2 card=$3 cols rows col row
    e2e_geometry "$id"
    local W=$((WIDTH - 6)) H=$((HEIGHT - headers - 41 - 6))
    if [ "$headers" -eq 82 ]; then
        cols=3 rows=3
        local cells=(0:0 2:0 1:1 0:2 2:2)
        col=${cells[card - 1]%:*} row=${cells[card - 1]#*:}
    else
        cols=4 rows=2
        col=$(((card - 1) % 4)) row=$(((card - 1) / 4))
    fi
    e2e_click $((X + 5 + col * W / cols + 12)) $((Y + headers + 5 + row * H / rows + 13))
}

title=$(e2e_wait_window "Компьютерный урок" 20)
sleep 0.5
xdotool windowactivate --sync "$title"
e2e_key Return
e2e_wait_gone "Компьютерный урок" 5

n=2
for caption in "Притчи в рисунках" 'Притча "Царь Давид и пророк Нафан"' 'Притча "О неводе"' \
               'Притча "О сучке с бревном"' "Притча о талантах" "" \
               'Проверьте ваши знания по теме "Притчи"'; do
    if [ -n "$caption" ]; then id=$(e2e_wait_window "$caption" 10); else sleep 1; id=$(e2e_active); fi
    shoot "$id" "$n"
    e2e_press_next "$id"
    n=$((n + 1))
done

quiz=$(e2e_wait_window "Проверь свои знания." 10)
shoot "$quiz" 9
for c in 1 2 5; do tick "$quiz" 82 "$c"; done
e2e_press_next "$quiz"
e2e_answer_box Warning 10

quiz=$(e2e_wait_window "Чему вас научили притчи, рассказанные на уроке?" 10)
shoot "$quiz" 10
for c in 1 2 5 7; do tick "$quiz" 49 "$c"; done
e2e_press_next "$quiz"
e2e_answer_box Warning 10

reward=$(e2e_wait_window "Form11" 15)
sleep 3  # the talents fall and come to rest
shoot "$reward" 11

xdotool windowactivate --sync "$reward" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 10
