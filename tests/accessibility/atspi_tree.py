#!/usr/bin/python3
"""Reads Hexora's accessibility tree through AT-SPI, as a screen reader does.

Run by atspi_tree.sh, which gives it a virtual display, a private D-Bus session and a home of its
own. It starts the program, then checks that every control on the screen has a name and a role,
throws a consultation by computer through the coin buttons' actions, reads the lines back from the
paper and the reading from the document, and selects a line of the panel picture with the keys.
Every wait is for a condition, with a time limit: a loaded machine only makes it slower.
"""

import ctypes
import os
import socket
import subprocess
import sys
import time

import pyatspi

TIMEOUT = float(os.environ.get("HEXORA_ATSPI_TIMEOUT", "60"))
# Roles that only hold other things; what they hold is checked instead. A scroll bar is read by its
# value as part of its view.
CONTAINER_ROLES = {
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SEPARATOR,
    pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_APPLICATION, pyatspi.ROLE_LAYERED_PANE,
}
failures = []


def log(text):
    print(text, flush=True)


def fail(text):
    failures.append(text)
    log("FAIL: " + text)


class Timeout(Exception):
    pass


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls condition() until it gives something true; AT-SPI errors of a changing tree count as
    not yet."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception:  # an object that went away while it was read
            pass
        if time.monotonic() > deadline:
            raise Timeout("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.05)


def children(obj):
    return [c for c in obj if c is not None]


def walk(obj):
    yield obj
    for child in children(obj):
        yield from walk(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def has_state(obj, state):
    return obj.getState().contains(state)


def find(root, role, name=None, prefix=None, only_showing=True):
    for obj in walk(root):
        if obj.getRole() != role:
            continue
        if only_showing and not showing(obj):
            continue
        if name is not None and obj.name != name:
            continue
        if prefix is not None and not obj.name.startswith(prefix):
            continue
        return obj
    return None


def path_of(obj):
    parts = []
    while obj is not None and obj.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append("%s %r" % (obj.getRoleName(), obj.name))
        obj = obj.parent
    return " / ".join(reversed(parts))


def do_action(obj, action):
    actions = obj.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            return actions.doAction(i)
    raise AssertionError("%s has no action %s" % (path_of(obj), action))


def display_accepts_connections():
    number = os.environ["DISPLAY"].lstrip(":").split(".")[0]
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        try:
            connection.connect("/tmp/.X11-unix/X" + number)
            return True
        except OSError:
            return False


def give_keyboard_focus_to_largest_window():
    """What a window manager does for a new window: the keyboard goes to it. The display has no
    window manager, so the main window, the largest one shown, is given the focus here."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class WindowAttributes(ctypes.Structure):  # XWindowAttributes, as Xlib.h lays it out
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                    ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                    ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                    ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                    ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                    ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                    ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                    ("screen", ctypes.c_void_p)]

    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
    display = x11.XOpenDisplay(None)
    if not display:
        raise AssertionError("cannot open the display " + os.environ.get("DISPLAY", ""))
    try:
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        windows, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                       ctypes.byref(windows), ctypes.byref(count))
        best, best_area = None, 0
        for i in range(count.value):
            attributes = WindowAttributes()
            viewable = 2
            if x11.XGetWindowAttributes(display, windows[i], ctypes.byref(attributes)) and \
                    attributes.map_state == viewable and attributes.width * attributes.height > best_area:
                best, best_area = windows[i], attributes.width * attributes.height
        if windows:
            x11.XFree(windows)
        if best is None:
            raise AssertionError("no window is shown")
        revert_to_parent, current_time = 2, 0
        x11.XSetInputFocus(display, best, revert_to_parent, current_time)
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def press_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


KEY_UP, KEY_DOWN, KEY_SPACE = 0xFF52, 0xFF54, 0x20
DISPLAY_LOST = 3  # atspi_tree.sh tries again on another display


def check_names(window):
    """Every control on the screen has a name and a role."""
    checked = 0
    for obj in walk(window):
        if not showing(obj) or obj.getRole() in CONTAINER_ROLES:
            continue
        if obj.getRole() == pyatspi.ROLE_LABEL and not obj.name:
            continue  # a label without text shows nothing
        checked += 1
        if obj.getRole() in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            fail("no role: " + path_of(obj))
        if not obj.name.strip():
            fail("no name: " + path_of(obj))
    log("  %r: %d named controls on the screen" % (window.name, checked))
    return checked


def lines_on(paper):
    return paper.description.count(". čára:")


def throw_by_computer(table, paper):
    """Six lines, each of three coins started and stopped through their buttons' actions."""
    for line in range(1, 7):
        for coin in range(1, 4):
            button = wait_for(lambda: find(table, pyatspi.ROLE_PUSH_BUTTON, name="Hodit mincí %d" % coin),
                              "the button of coin %d" % coin)
            wait_for(lambda: has_state(button, pyatspi.STATE_ENABLED), "coin %d to be ready" % coin)
            do_action(button, "Press")
            wait_for(lambda: button.name == "Zastavit minci %d" % coin, "coin %d to spin" % coin)
            do_action(button, "Press")
        wait_for(lambda: lines_on(paper) == line, "line %d on the paper" % line)
        log("  %s" % paper.name)


def main():
    program = sys.argv[1]
    wait_for(display_accepts_connections, "the virtual display")
    # A fresh display now and then refuses its first clients for a moment on a loaded machine;
    # a program that ends at once for want of it is started again.
    for attempt in range(5):
        proc = subprocess.Popen([program])
        try:
            proc.wait(timeout=3)
        except subprocess.TimeoutExpired:
            break
        log("Hexora ended at its start with %s; again" % proc.returncode)
        time.sleep(1 + attempt)
    try:
        return run(proc)
    finally:
        proc.kill()
        proc.wait()


def run(proc):
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        if proc.poll() is not None:
            # Most often the display was not ours: another X server took its number first.
            log("Hexora ended early with %s" % proc.returncode)
            sys.exit(DISPLAY_LOST)
        for app in children(desktop):
            if app.name == "Hexora":
                frame = find(app, pyatspi.ROLE_FRAME, prefix="Hexora")
                if frame is not None and find(frame, pyatspi.ROLE_PUSH_BUTTON, prefix="Hodit mincí"):
                    return app
        return None

    app = wait_for(application, "Hexora's main window on the accessibility bus")
    frame = find(app, pyatspi.ROLE_FRAME, prefix="Hexora")
    log("window: %r" % frame.name)
    give_keyboard_focus_to_largest_window()
    wait_for(lambda: has_state(frame, pyatspi.STATE_ACTIVE), "the main window to be active")

    log("-- names and roles")
    check_names(frame)

    log("-- a consultation by computer")
    table = wait_for(lambda: find(frame, pyatspi.ROLE_PANEL, name="Stůl"), "the table")
    paper = wait_for(lambda: find(table, pyatspi.ROLE_IMAGE, prefix="Papír"), "the paper")
    throw_by_computer(table, paper)
    wait_for(lambda: "Výklad je zapsán" in paper.name, "the reading announced on the paper")
    log("paper: %r" % paper.name)
    log("paper description: %r" % paper.description)
    if lines_on(paper) != 6 or "6. čára:" not in paper.description:
        fail("the paper's description does not name six lines: %r" % paper.description)
    document = find(table, pyatspi.ROLE_TEXT, name="Dokument")
    text = document.queryText()
    content = text.getText(0, text.characterCount)
    number = paper.name.split("hexagram ", 1)[1].split(",", 1)[0]
    heading = "%s. Hexagram:" % number
    if heading not in content:
        fail("the document has no reading of hexagram %s: %r" % (number, content[:300]))
    else:
        log("document: %r ..." % content[content.index(heading) - 7:][:120])

    log("-- names and roles after the consultation")
    check_names(frame)

    log("-- selecting a line of the panel picture by keys")
    picture = wait_for(lambda: find(frame, pyatspi.ROLE_LIST, name="Obrázek hexagramu"), "the panel picture")
    log("panel: %r" % picture.description)
    lines = children(picture)
    if len(lines) != 6:
        fail("the panel picture shows %d lines" % len(lines))
        return
    for line in lines:
        log("  %s" % line.name)
    # A changing line says whether it is selected; an unchanging one cannot be.
    changing = [i for i, line in enumerate(lines) if line.name.endswith("vybraná")]
    if not changing:
        # One figure in six has no changing line. Then a figure is thrown by hand, by keys alone:
        # Space on the paper draws a line of three reverses, an old yang, each time.
        log("the figure has no changing line; a new one by hand")
        do_action(find(frame, pyatspi.ROLE_MENU_ITEM, name="Nový", only_showing=False), "Press")
        do_action(find(frame, pyatspi.ROLE_MENU_ITEM, name="Ručně", only_showing=False), "Press")
        paper.queryComponent().grabFocus()
        wait_for(lambda: has_state(paper, pyatspi.STATE_FOCUSED), "the keyboard on the paper")
        for line in range(1, 7):
            press_key(KEY_SPACE)
            wait_for(lambda: lines_on(paper) == line, "line %d on the paper" % line)
        wait_for(lambda: "Výklad je zapsán" in paper.name, "the reading of the figure thrown by hand")
        picture = wait_for(lambda: find(frame, pyatspi.ROLE_LIST, name="Obrázek hexagramu"), "the panel picture")
        lines = children(picture)
        changing = [i for i, line in enumerate(lines) if line.name.endswith("vybraná")]
    target = changing[-1]
    picture.queryComponent().grabFocus()

    def current():
        for i, line in enumerate(children(picture)):
            if has_state(line, pyatspi.STATE_FOCUSED):
                return i + 1  # 1..6: 0 would read as not yet
        return None

    at = wait_for(current, "the keyboard on the panel picture") - 1
    while at != target:
        press_key(KEY_UP if target > at else KEY_DOWN)
        before = at
        at = wait_for(lambda: current() != before + 1 and current(), "the arrow key to move the line") - 1
    press_key(KEY_SPACE)
    wait_for(lambda: children(picture)[target].name.endswith(", vybraná"), "Space to select line %d" % (target + 1))
    if not has_state(children(picture)[target], pyatspi.STATE_CHECKED):
        fail("the selected line is not checked")
    log("selected: %r" % children(picture)[target].name)
    if "vybraná" not in children(picture)[target].name or "nevybraná" in children(picture)[target].name:
        fail("the selected line does not say so: %r" % children(picture)[target].name)
    from_lines = find(frame, pyatspi.ROLE_PUSH_BUTTON, name="Z čar")
    wait_for(lambda: has_state(from_lines, pyatspi.STATE_ENABLED), "\"Z čar\" to be enabled")
    log("panel: %r" % picture.description)
    press_key(KEY_SPACE)
    wait_for(lambda: children(picture)[target].name.endswith("nevybraná"), "Space to unselect the line")
    wait_for(lambda: not has_state(from_lines, pyatspi.STATE_ENABLED), "\"Z čar\" to be disabled again")

    log("-- a hexagram chosen on the trigram circle")
    circle = find(table, pyatspi.ROLE_IMAGE, prefix="Kruh trigramů")
    places = [obj for obj in children(table) if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and ": čáry zdola" in obj.name]
    if len(places) != 8:
        fail("the circle has %d places" % len(places))
        return
    heaven = next(p for p in places if p.name.startswith("Nebe,"))
    earth = next(p for p in places if p.name.startswith("Země,"))
    do_action(heaven, "Press")
    wait_for(lambda: "vybrán jako dolní" in heaven.name, "Heaven as the lower trigram")
    log("  %s" % heaven.name)
    do_action(earth, "Press")
    viewer = wait_for(lambda: next(w for w in children(app) if w.name.strip().startswith("11. Hexagram:") and showing(w)),
                      "the book viewer with hexagram 11")
    log("circle: %r" % circle.description)
    log("viewer: %r" % viewer.name.strip())
    notes = find(table, pyatspi.ROLE_PUSH_BUTTON, name="Poznámky")
    wait_for(lambda: has_state(notes, pyatspi.STATE_ENABLED), "the circle's notes button")
    do_action(notes, "Press")
    wait_for(lambda: any(w.name == "Poznámky" and showing(w) for w in children(app)), "the notes window")

    log("-- names and roles in every window")
    for item in ("Obsah Knihy proměn...", "Najít v Knize proměn...", "Najít v souborech...", "Deník konzultací...",
                 "O programu..."):
        do_action(find(frame, pyatspi.ROLE_MENU_ITEM, name=item, only_showing=False), "Press")
    wait_for(lambda: any(w.name == "O programu" and showing(w) for w in children(app)), "the about box")
    windows = [w for w in children(app) if showing(w)]
    for window in windows:
        check_names(window)
    if len(windows) < 8:
        fail("only %d windows are shown: %s" % (len(windows), [w.name for w in windows]))


if __name__ == "__main__":
    try:
        main()
    except Timeout as error:
        fail(str(error))
    if failures:
        log("%d failures" % len(failures))
        sys.exit(1)
    log("all checks passed")
