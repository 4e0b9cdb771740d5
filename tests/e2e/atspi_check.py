#!/usr/bin/env python3
"""Reads the running Quarvel through AT-SPI, as a screen reader does.

Usage: atspi_check.py SECONDS
Every button, field, check box and combo box of the main window must have a
name, every enabled button a press action, the expected names must all be
there, and the status lamp must say its state. Then the title bar's close
button is pressed through AT-SPI, which must end the program (the caller
checks that). Exits 0 when all holds, 1 with the reasons otherwise.
"""
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON: "button",
    pyatspi.ROLE_TEXT: "field",
    pyatspi.ROLE_ENTRY: "field",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_COMBO_BOX: "combo box",
}

# The names a listener must hear: the hints of the controls without words of
# their own, the title bar's pictures, and the check box's caption.
EXPECTED = {
    ("button", "Choose file"),
    ("button", "Refresh checksum"),
    ("button", "Save checksum as text file (*.md5)"),
    ("button", "Copy checksum to clipboard"),
    ("button", "Insert from clipboard"),
    ("button", "Compare checksums"),
    ("button", "Manual"),
    ("button", "About"),
    ("button", "Exit"),
    ("button", "Close"),
    ("button", "Minimize"),
    ("field", "MD5 checksum"),
    ("field", "Insert checksum to compare with the above"),
    ("check box", "StayOnTop"),
}


def find_application(deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.name.lower() == "quarvel" and app.childCount > 0:
                    return app
            except Exception:  # an application going away while listed
                continue
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i).lower() for i in range(action.nActions)]


def check(app):
    problems = []
    seen = set()
    lamp_states = set()
    close = None
    for node in walk(app):
        role = CONTROL_ROLES.get(node.getRole())
        description = node.description or ""
        if description in ("neutral", "equal", "not equal"):
            lamp_states.add(description)
        if role is None:
            continue
        name = node.name or ""
        seen.add((role, name))
        if not name.strip():
            problems.append("a %s without a name" % role)
        enabled = node.getState().contains(pyatspi.STATE_ENABLED)
        if role == "button" and enabled and "press" not in action_names(node):
            problems.append("the button %r cannot be pressed" % name)
        if role == "button" and name == "Close":
            close = node
    for role, name in sorted(EXPECTED - seen):
        problems.append("no %s named %r" % (role, name))
    if lamp_states != {"neutral"}:
        problems.append("the lamp says %r, expected only 'neutral'" % sorted(lamp_states))
    return problems, close


def main():
    deadline = time.monotonic() + float(sys.argv[1])
    app = find_application(deadline)
    if app is None:
        print("Quarvel did not appear on the accessibility bus", file=sys.stderr)
        return 1
    problems, close = check(app)
    # The tree may still be filling in: look again until the time is up.
    while problems and time.monotonic() < deadline:
        time.sleep(0.2)
        problems, close = check(app)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    action = close.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(names.index("press"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
