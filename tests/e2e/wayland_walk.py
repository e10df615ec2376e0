#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the lesson from the title window to the reward window over AT-SPI, where no input can be
sent to the compositor (a headless Wayland one): every button, check box and message box is worked
through its own accessible action, as a screen reader user works it.

  wayland_walk.py walk           the whole walk; ends with the reward window in front
  wayland_walk.py close WINDOW   closes the window by its accessible "close" action

Exits non-zero with a message on the first step that cannot be made.
"""
import sys
import threading
import time

try:
    import pyatspi
except ImportError as e:
    print(f"FAIL: pyatspi cannot be imported ({e})", file=sys.stderr)
    sys.exit(2)


def fail(msg):
    print(f"FAIL: {msg}", file=sys.stderr)
    sys.exit(1)


def lesson():
    deadline = time.time() + 30
    while time.time() < deadline:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop[i]
                if app is not None and app.name == "pritchi":
                    return app
        except Exception:  # the registry may still be coming up
            pass
        time.sleep(0.3)
    fail("the lesson is not on the accessibility bus")


def windows():
    app = lesson()
    out = []
    for i in range(app.childCount):
        w = app[i]
        if w is not None and w.getState().contains(pyatspi.STATE_SHOWING):
            out.append(w)
    return out


def window(name, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in windows():
            if w.name == name:
                return w
        time.sleep(0.2)
    fail(f"no window \"{name}\" (windows: {[w.name for w in windows()]})")


def find(node, name, depth=0):
    if depth > 40:
        return None
    if node.name == name and node.getRoleName() in ("push button", "check box"):
        return node
    for i in range(node.childCount):
        c = node[i]
        if c is not None:
            hit = find(c, name, depth + 1)
            if hit is not None:
                return hit
    return None


def act(node):
    action = node.queryAction()
    if action.nActions < 1:
        fail(f"\"{node.name}\" has no action")
    action.doAction(0)


def press(window_name, name, background=False):
    w = window(window_name)
    target = find(w, name)
    if target is None:
        fail(f"no \"{name}\" in \"{window_name}\"")
    if background:
        # The press opens a modal box: its call returns only once the box is answered.
        threading.Thread(target=lambda: act_quietly(target), daemon=True).start()
    else:
        act(target)
    print(f"pressed \"{name}\" in \"{window_name}\"")


def act_quietly(node):
    try:
        node.queryAction().doAction(0)
    except Exception:
        pass


def answer(title):
    window(title)
    press(title, "OK")
    deadline = time.time() + 10
    while time.time() < deadline and any(w.name == title for w in windows()):
        time.sleep(0.2)
    if any(w.name == title for w in windows()):
        fail(f"the box \"{title}\" is still open")


STEPS = ["Притчи в рисунках", 'Притча "Царь Давид и пророк Нафан"', 'Притча "О неводе"',
         'Притча "О сучке с бревном"', "Притча о талантах", "Продолжите индийскую притчу",
         'Проверьте ваши знания по теме "Притчи"']
QUIZZES = [
    ("Проверь свои знания.", ["Небольшой рассказ нравоучительного характера. Верно?",
                              "Заключает в себе поучение или мораль в иносказательной форме. Верно?",
                              "Содержит сравнение с чем-то обычным и загадку, требующую размышления. Верно?"]),
    ("Чему вас научили притчи, рассказанные на уроке?", ["Чего не желаешь себе, не делай другим.",
                                                        "Не суди ближнего своего.",
                                                        "Радуйся каждой минуте жизни.",
                                                        "Не зарывай таланты в землю."]),
]


def walk():
    press("Компьютерный урок", "ОК")
    for step in STEPS:
        window(step)
        press(step, "Далее")
    for quiz, boxes in QUIZZES:
        window(quiz)
        for b in boxes:
            press(quiz, b)
        press(quiz, "Далее", background=True)
        answer("Warning")
    window("Таланты на счастье")
    print("walked to the reward window")


def close(name):
    w = window(name)
    action = w.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "close":
            action.doAction(i)
            print(f"closed \"{name}\"")
            return
    fail(f"\"{name}\" has no close action ({[action.getName(i) for i in range(action.nActions)]})")


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "walk":
        walk()
    elif len(sys.argv) == 3 and sys.argv[1] == "close":
        close(sys.argv[2])
    else:
        fail("usage: wayland_walk.py walk | close WINDOW")
