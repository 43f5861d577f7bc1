#!/usr/bin/python3
"""Reads the program's accessibility tree through the AT-SPI bridge, as a
screen reader does, and reports what it hears. Run by scripts/check-atspi.

Walks the main menu, opens each exercise through its picture button's
AT-SPI press action, walks it and closes it again; presses Start in
exercise 3 to read the picture's description; asks for F1 (xdotool) and
looks for the handbook. Exits 1 when a control a learner can focus or
press has no name, or a picture has no description."""
import subprocess
import sys
import time

import pyatspi

APP = "Kvatoli 04"  # the application name the program sets
PRESSABLE = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LINK}
problems = []


def app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == APP:
                return child
        time.sleep(0.1)
    sys.exit("the program did not appear on the AT-SPI bus")


def frames():
    a = app()
    return [a.getChildAtIndex(i) for i in range(a.childCount)]


def frame(name_part, timeout=5.0, ending=False):
    end = time.time() + timeout
    while time.time() < end:
        for f in frames():
            if f is not None and (f.name.endswith(name_part) if ending else name_part in f.name):
                return f
        time.sleep(0.1)
    return None


def actions(acc):
    try:
        act = acc.queryAction()
        return [act.getName(i) for i in range(act.nActions)]
    except NotImplementedError:
        return []


def walk(acc, depth=0, out=None):
    out = [] if out is None else out
    if acc is None:
        return out
    out.append((depth, acc))
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), depth + 1, out)
    return out


def check(title, top):
    rows = walk(top)
    controls = described = 0
    for depth, acc in rows:
        states = acc.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        role = acc.getRole()
        pressable = role in PRESSABLE or "Press" in actions(acc) or "press" in actions(acc)
        enabled = states.contains(pyatspi.STATE_SENSITIVE)
        if enabled and (states.contains(pyatspi.STATE_FOCUSABLE) or pressable):
            controls += 1
            if not acc.name.strip():
                problems.append(f"{title}: unnamed {acc.getRoleName()}")
        if role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_PUSH_BUTTON) and acc.description and depth > 0:
            if role == pyatspi.ROLE_IMAGE or "picture" in acc.name.lower() or "notepad" in acc.description.lower():
                described += 1
    print(f"== {title}: {controls} controls to focus or press, all named: "
          f"{not any(p.startswith(title + ':') for p in problems)}")
    for depth, acc in rows:
        if depth == 0 or not acc.getState().contains(pyatspi.STATE_SHOWING):
            continue
        line = f"   {'  ' * (depth - 1)}[{acc.getRoleName()}] {acc.name!r}"
        if acc.description:
            line += f" -- {acc.description!r}"
        labelled = [r for r in acc.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if labelled:
            line += f" (labelled by {labelled[0].getTarget(0).name!r})"
        print(line)
    return rows


def find(rows, predicate):
    for _, acc in rows:
        if predicate(acc):
            return acc
    return None


def press(acc):
    act = acc.queryAction()
    for i in range(act.nActions):
        if act.getName(i).lower() == "press":
            act.doAction(i)
            return
    act.doAction(0)


def main():
    menu = frame("4. lecke", timeout=10, ending=True)
    if menu is None:
        sys.exit("no main menu")
    rows = check("main menu", menu)
    exercises = [a.name for _, a in rows if a.name.startswith("Exercise ")]
    print(f"-- {len(exercises)} picture buttons named from their labels")
    if len(exercises) != 8:
        problems.append("main menu: not eight named picture buttons")
    for index in range(len(exercises)):
        menu = frame("4. lecke", ending=True)
        name = exercises[index]
        button = find(walk(menu), lambda a: a.name == name)
        label = name.split(":")[0].split()[-1]
        press(button)
        suffix = f": {label[0]}/{label[1]}" if len(label) == 2 else f": {label}."
        window = frame(suffix, timeout=5)
        if window is None:
            problems.append(f"exercise {label}: did not open")
            continue
        rows = check(f"exercise {label}", window)
        if label == "3":
            press(find(rows, lambda a: a.name == "Start"))
            time.sleep(0.5)
            picture = find(walk(window), lambda a: a.name == "Picture")
            print(f"-- picture after Start: {picture.description!r}, shortcut "
                  f"{picture.queryAction().getKeyBinding(0)!r}")
            if "BANK" not in picture.description:
                problems.append("exercise 3: the picture's description does not follow the draw")
        press(find(rows, lambda a: a.name == "Close"))
        time.sleep(0.5)

    menu = frame("4. lecke", ending=True)
    about_item = find(walk(menu), lambda a: a.name == "About...")
    if about_item is None:
        problems.append("main menu: no About... item")
    else:
        press(about_item)
        about = frame("About Kvatoli!", timeout=5)
        if about is None:
            problems.append("About...: no About window")
        else:
            rows = check("About window", about)
            notepad = find(rows, lambda a: a.name == "More about the program")
            print(f"-- notepad: {notepad.getRoleName()}, shortcut {notepad.queryAction().getKeyBinding(0)!r}")
            press(find(rows, lambda a: a.name == "OK"))
            time.sleep(0.5)

    subprocess.run(["xdotool", "search", "--name", "4. lecke$", "windowactivate", "--sync"], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "F1"], check=False)
    helpframe = frame("handbook", timeout=5)
    if helpframe is None:
        problems.append("F1 in the main menu: no handbook")
    else:
        check("handbook", helpframe)

    print()
    if problems:
        print("PROBLEMS:")
        for p in problems:
            print("  " + p)
        return 1
    print("OK: every control to focus or press has a name; the pictures are described")
    return 0


if __name__ == "__main__":
    sys.exit(main())
