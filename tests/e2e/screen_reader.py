"""The screen reader's side of screen_reader.sh: what the program shows on the accessibility bus,
and that the main window takes no action while the solution dialog is open."""
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Tavenic Puzzle Nine digits, five rings, one sum"
SOLUTION_1 = "Solution 1: A 4, B 9, C 1, D 3, E 8, F 2, G 5, H 6, I 7. Every ring sums to 13."
SOLUTION_2 = "Solution 2: A 5, B 9, C 2, D 3, E 4, F 7, G 1, H 6, I 8. Every ring sums to 14."
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def wait_for(find, seconds=10):
    end = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except GLib.GError:  # an object that went away as it was read, a closed dialog
            found = None
        if found or time.monotonic() > end:
            return found
        time.sleep(0.1)


def role(acc):
    try:
        return acc.getRole()
    except GLib.GError:  # gone since the list it came from was read
        return None


def children(acc):
    # A child that went away since the count was read comes back as None.
    found = (acc.getChildAtIndex(i) for i in range(acc.childCount))
    return [child for child in found if child is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a.name == "Tavenic Rings"), None)


def alerts(app):
    return [w for w in children(app) if role(w) == pyatspi.ROLE_ALERT]


def one(acc, kind, name):
    found = [d for d in descendants(acc) if role(d) == kind and d.name == name]
    return found[0] if len(found) == 1 else None


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


app = wait_for(application)
if app is None:
    sys.exit("FAIL: the program is not on the accessibility bus")
frame = wait_for(lambda: children(app))[0]
check(frame.getRole() == pyatspi.ROLE_FRAME, f"the main window is a {frame.getRoleName()}, not a frame")
check(frame.name == TITLE, f"window named {frame.name!r}, not {TITLE!r}")
figure = one(frame, pyatspi.ROLE_IMAGE, "Ring figure")
check(figure is not None, "no image named 'Ring figure': "
      + str([(d.getRoleName(), d.name) for d in descendants(frame) if d.name]))
if figure is not None:
    check(figure.description == "A, B, C, D, E, F, G, H, I", f"figure described {figure.description!r}")
check(one(frame, pyatspi.ROLE_TEXT, "Instructions") is not None, "no text box named 'Instructions'")
solve = one(frame, pyatspi.ROLE_PUSH_BUTTON, "Solve")
print_button = one(frame, pyatspi.ROLE_PUSH_BUTTON, "Print")
if solve is None or print_button is None:
    sys.exit("FAIL: the Solve and Print buttons are not there")

press(solve)
dialog = wait_for(lambda: alerts(app))
if not dialog:
    sys.exit("FAIL: no solution dialog after pressing Solve")
dialog = dialog[0]
check(dialog.name == "Information", f"dialog named {dialog.name!r}")
check(dialog.description == SOLUTION_1, f"first dialog described {dialog.description!r}")
texts = [d.name for d in descendants(dialog) if role(d) == pyatspi.ROLE_LABEL]
check("Solution found.\nPress OK to continue search" in texts, f"dialog texts {texts!r}")

# The blocked main window takes no action: no second search, no print.
press(solve)
press(print_button)
time.sleep(1.0)
check(len(alerts(app)) == 1, f"{len(alerts(app))} dialogs open after pressing the blocked window")

press(one(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
second = wait_for(lambda: [d for d in alerts(app) if d.description == SOLUTION_2])
check(bool(second), "no dialog describing the second solution after OK: "
      + str([d.description for d in alerts(app)]))
if second:
    press(one(second[0], pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
    check(wait_for(lambda: not alerts(app)), "a dialog is still open after Cancel")
if figure is not None:
    check(figure.description.startswith("A 5, B 9"), f"figure described {figure.description!r} at the end")

if failures:
    sys.exit(1)
print("screen reader: names, roles, solution descriptions, blocked window: ok")
