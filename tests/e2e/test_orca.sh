#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson heard through a real screen reader: Orca on a session bus and AT-SPI registry started
# here, speaking in Russian through a speech-dispatcher of our own whose output module writes every
# text it is given to a log (and synthesises it with espeak-ng into a wave file). The lesson is
# walked with the keyboard as a blind pupil walks it; as each window comes to the front, what Orca
# says of it must be its name and its texts.
source "$(dirname "$0")/lib.sh"
e2e_setup

MODULES=/usr/lib/speech-dispatcher-modules
command -v orca >/dev/null || e2e_fail "no orca (package orca)"
command -v speech-dispatcher >/dev/null || e2e_fail "no speech-dispatcher (package speech-dispatcher)"
[ -x "$MODULES/sd_generic" ] || e2e_fail "no $MODULES/sd_generic (package speech-dispatcher)"
command -v espeak-ng >/dev/null || e2e_fail "no espeak-ng (package espeak-ng)"
command -v localedef >/dev/null || e2e_fail "no localedef (package libc-bin)"
[ -d /usr/share/i18n/locales ] && [ -e /usr/share/i18n/locales/ru_RU ] || e2e_fail "no locale sources (package locales)"

SPD_PID="" ORCA_PID=""
orca_cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && APP_PID=""
    [ -n "$ORCA_PID" ] && e2e_stop_tree "$ORCA_PID"
    [ -n "$SPD_PID" ] && e2e_stop_tree "$SPD_PID"
    e2e_cleanup
}
trap orca_cleanup EXIT

# A Russian desktop: the locale built into the work folder, nothing of the system's changed.
mkdir -p "$WORK/locale"
localedef -i ru_RU -f UTF-8 "$WORK/locale/ru_RU.UTF-8" >"$WORK/localedef.log" 2>&1 ||
    { cat "$WORK/localedef.log" >&2; e2e_fail "the Russian locale could not be built"; }
# (Given to the programs started here, not to this shell, which cannot load it.)
RU=(env LOCPATH="$WORK/locale" LANG=ru_RU.UTF-8 LANGUAGE=ru LC_ALL=ru_RU.UTF-8)

# The accessibility bus and its registry beside the test's session bus.
e2e_start_a11y

# speech-dispatcher with one output module: each text, with the language it is spoken in, appended
# to speech.log, and synthesised by espeak-ng into a wave file of its own.
SPEECH="$WORK/speech.log"
mkdir -p "$WORK/speechd/modules" "$WORK/speechd-log" "$WORK/wav"
# The module opens a sound device it never plays on (the text goes to the log and the wave files):
# libao's null driver, chosen in this HOME.
echo "default_driver=null" >"$HOME/.libao"
: >"$SPEECH"
cat >"$WORK/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$WORK/speechd-log"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "ru"
CONF
cat >"$WORK/speechd/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' '\$LANGUAGE' \'\$DATA\' >> $SPEECH; printf %s \'\$DATA\' | espeak-ng -v \$LANGUAGE --stdin -w \\\`mktemp $WORK/wav/XXXXXX.wav\\\`"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
DefaultVoice "ru"
CONF
"${RU[@]}" speech-dispatcher -s -t 0 -C "$WORK/speechd" -m "$MODULES" -c unix_socket -S "$XDG_RUNTIME_DIR/speechd.sock" \
    -P "$WORK/speechd.pid" -L "$WORK/speechd-log" >"$WORK/speechd.out" 2>&1 &
SPD_PID=$!
for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/speechd.sock" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/speechd.sock" ] || { tail -5 "$WORK/speechd-log/speech-dispatcher.log" >&2; e2e_fail "speech-dispatcher did not start"; }
export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"

# Orca with preferences of its own (its defaults: speech through speech-dispatcher).
mkdir -p "$WORK/orca"
"${RU[@]}" orca -u "$WORK/orca" --debug-file "$WORK/orca-debug.out" >"$WORK/orca.log" 2>&1 &
ORCA_PID=$!
# It ends itself hard when told to stop; the shell need not report that.
disown "$ORCA_PID"
for _ in $(seq 1 100); do [ -s "$SPEECH" ] && break; sleep 0.1; done
[ -s "$SPEECH" ] || e2e_fail "Orca said nothing at its start"

# What Orca has said since byte $1 of the log, as one line: the language column dropped, the
# module's pieces (it speaks a text sentence by sentence) joined, blanks collapsed, the reader's
# own place marks taken out.
heard_since() {
    tail -c +"$(($1 + 1))" "$SPEECH" | /usr/bin/python3 -c '
import re, sys
log = sys.stdin.buffer.read().decode("utf-8", "replace")
text = " ".join(l.split("\t", 1)[-1] for l in log.split("\n"))
text = re.sub(r"\d+:\d+\"/", "", text)
print(re.sub(r"\s+", " ", text).strip())'
}
# Waits up to 20 s until Orca, since byte $1, has said each of the other arguments, in order.
expect_heard() {
    local from=$1 t text
    shift
    for t in $(seq 1 200); do
        text=$(heard_since "$from")
        if /usr/bin/python3 - "$text" "$@" <<'PY'
import sys
text, at = sys.argv[1], 0
for piece in sys.argv[2:]:
    k = text.find(piece, at)
    if k < 0:
        sys.exit(1)
    at = k + len(piece)
PY
        then return 0; fi
        sleep 0.1
    done
    e2e_fail "Orca did not say, in this order: $(printf '"%s" ' "$@")- it said: \"$(heard_since "$from")\""
}
mark() { stat -c %s "$SPEECH"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
from=$(mark)
(cd "$WORK" && exec "${RU[@]}" "$E2E_BIN") >"$WORK/app.log" 2>&1 &
APP_PID=$!
id=$(e2e_wait_window "Компьютерный урок" 20)
e2e_wait_active "$id" 10
expect_heard "$from" "Компьютерный урок рамка." "Притчи." "ОК нажимаемая кнопка."

# Return on "ОК", then PageDown from window to window, as the pupil goes. Each window, as it
# comes to the front, is heard by its name and its texts in reading order.
step() {
    local key=$1
    shift
    from=$(mark)
    e2e_key "$key"
    expect_heard "$from" "$@"
}
step Return "Притчи в рисунках рамка." "Докажите, что эти рисунки можно назвать притчами"
step Next 'Притча "Царь Давид и пророк Нафан" рамка.' 'Притча "Царь Давид и пророк Нафан"' \
    "1. Какая загадка содержится в этой притче?" "2. Почему Нафан не прямо осудил царя, а рассказал ему притчу?" \
    "3. Какие истины открылись царю, подобно окну на рисунке?" "4. Кто победил - пророк или царь?"
step Next 'Притча "О неводе" рамка.' 'Притча "О неводе"' "Подобна душа человеческая неводу" "худое выбросили вон." \
    "1. Как вы понимаете смысл этой притчи?" "2. Почему это произведение названо притчей?" \
    "3. Бываете ли вы в роли рыбаков из притчи?"
step Next 'Притча "О сучке с бревном" рамка.' 'Притча "О сучке с бревном"' "Что ты смотришь на сучок в глазу брата твоего" \
    "1. Какое художественное" "2. Чему учит притча?" "3. Какую пословицу она напоминает?"
step Next "Притча о талантах рамка." "Притча о талантах" '1. Что обозначает слово "талант" в этой притче?' \
    "2. От чего предостерегает притча?" "3. Какое крылатое выражение вы вспоминаете, слушая притчу?"
# The writing task: what to do, then the focused task's first line; Down reads on in the task.
step Next "Продолжите индийскую притчу рамка." "Проверим, приумножили ли вы свои таланты." \
    "Продолжите индийскую притчу в соответствии с жанром." "Задание" \
    "Продолжите индийскую притчу в соответствии с жанром."
step Down "Человек убегал от тигра."
# The reading task: the heading and the tasks, then the focused heading; Tab reaches the old text.
step Next 'Проверьте ваши знания по теме "Притчи" рамка.' "Прочитайте притчу древнегреческого баснописца Эзопа" \
    "ЗАДАНИЯ." "1. Переведите текст с древнерусского на современный язык." "4. Сопоставьте формы" "Задание"
step Tab "Старинный текст притчи" "Рыболовы на ловитву изшедше."

# Everything was spoken in Russian, and synthesised.
awk -F'\t' 'NF > 1 && $1 != "ru" { bad = bad " " $1 } END { if (bad) { print bad; exit 1 } }' "$SPEECH" >/dev/null ||
    e2e_fail "speech in another language than Russian: $(awk -F'\t' 'NF > 1 && $1 != "ru" { print $1 }' "$SPEECH" | sort -u | tr '\n' ' ')"
waves=$(find "$WORK/wav" -name '*.wav' -size +8k | wc -l)
[ "$waves" -gt 10 ] || e2e_fail "espeak-ng wrote only $waves wave files of speech"

# Orca goes first: a key the lesson hands the reader's key listener while it quits would still be
# waiting for the reader's answer in Qt's accessibility bridge (which then never frees it).
e2e_stop_tree "$ORCA_PID"
for _ in $(seq 1 50); do kill -0 "$ORCA_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$ORCA_PID" 2>/dev/null && e2e_fail "Orca did not end"
ORCA_PID=""
xdotool windowactivate --sync "$(e2e_active)" >/dev/null 2>&1
e2e_key alt+F4
e2e_wait_exit 10
echo "PASS"
