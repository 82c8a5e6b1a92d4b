#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's windows over AT-SPI, as a screen reader does, and checks the role and the
spoken name of every control shown: the main window and the person dialog, in English and, after
a language switch made with the keyboard, in Norwegian. The main window is a frame with its title,
and its hidden controls are not in the tree.

    atspi_tree.py PROGRAM WORKDIR

Runs inside a private session bus with an X server in DISPLAY; keys go in through xdotool."""

import os
import subprocess
import sys
import time

import pyatspi

# Roles of controls a user works with; each needs a name a screen reader can say.
CONTROL_ROLES = {"push button", "radio button", "check box", "text", "list", "image"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def wait_for(what, probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree may change under a query while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise TimeoutError("timed out waiting for " + what)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def controls(window):
    """Every accessible below the window, without the menu bar's entries: (role, name, showing)."""
    found = []

    def walk(node):
        for child in node:
            if child is None:
                continue
            role = child.getRoleName()
            if role == "menu bar":
                continue
            found.append((role, child.name, child.getState().contains(pyatspi.STATE_SHOWING)))
            walk(child)

    walk(window)
    return found


def check_window(title, window, expected, hidden):
    """expected: (role, name) pairs that must be shown; hidden: names that must not be shown."""
    seen = controls(window)
    shown = {(role, name) for role, name, showing in seen if showing}
    for role, name in expected:
        if (role, name) not in shown:
            fail("%s: no %s named %r is shown" % (title, role, name))
    for role, name, showing in seen:
        if showing and role in CONTROL_ROLES and not name.strip():
            fail("%s: a %s without a name is shown" % (title, role))
        if showing and name in hidden:
            fail("%s: the hidden %s %r is shown" % (title, role, name))
    if failures:
        print("%s as read over AT-SPI:" % title, file=sys.stderr)
        for role, name, showing in seen:
            print("  %-14s %-30r %s" % (role, name, "shown" if showing else "hidden"), file=sys.stderr)


def check_main_window(title, window, list_name, hidden):
    """The main window is a frame named by its title, and its hidden controls are not in the tree
    at all: the record store (a list of raw records) and the scratch list, the hidden button
    (hidden: its name), the six clock fields (text fields)."""
    if window.getRoleName() != "frame" or window.name != "Jubelio":
        fail("%s: the window is a %s named %r, not a frame named 'Jubelio'"
             % (title, window.getRoleName(), window.name))
    seen = controls(window)
    lists = [name for role, name, _ in seen if role == "list"]
    if lists != [list_name]:
        fail("%s: the lists in the tree are %r, not only %r" % (title, lists, list_name))
    for role, name, showing in seen:
        if ((role in CONTROL_ROLES and not showing) or role == "text" or name == hidden
                or "#" in name):
            fail("%s: the hidden %s %r is in the tree" % (title, role, name))


def keys(*sequence):
    """Types into the window that has the focus: the one in front, as a modal dialog takes it."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *sequence],
                   check=True, timeout=10)


def focus_x_window(name):
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", name],
                         check=True, timeout=10, capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", out[0]], check=True, timeout=10)


def dialog_over(app, main_window):
    """The one window shown besides the main window, or None."""
    others = [w for w in windows(app) if w != main_window]
    return others[0] if len(others) == 1 else None


def main():
    program, workdir = sys.argv[1], sys.argv[2]
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               ASAN_OPTIONS="detect_leaks=0")
    proc = subprocess.Popen([program], cwd=workdir, env=env)
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(proc.pid))
        main_window = wait_for("the main window", lambda: windows(app) and windows(app)[0])

        english_main = [
            ("push button", "New"), ("push button", "Delete"), ("push button", "Edit"),
            ("push button", "Undo all"), ("push button", "Save"), ("push button", "Exit"),
            ("push button", "Help"), ("radio button", "Alphabet"), ("radio button", "Date"),
            ("radio button", "Age"), ("radio button", "Chronological"),
            ("check box", "Reverse"), ("list", "Birthdays"),
            ("image", "Birthday cake with one candle above a large red J"),
        ]
        wait_for("the main window's controls",
                 lambda: ("list", "Birthdays") in {(r, n) for r, n, _ in controls(main_window)})
        check_window("main window (English)", main_window, english_main, hidden={"Load"})
        check_main_window("main window (English)", main_window, "Birthdays", "Load")
        # The four sort choices are one group of radio buttons and nothing else.
        roles = [r for r, n, s in controls(main_window) if n in ("Alphabet", "Date", "Age")]
        if "check box" in roles:
            fail("a sort choice is announced as a check box")

        focus_x_window("^Jubelio$")
        keys("alt+n")
        person = wait_for("the person dialog", lambda: dialog_over(app, main_window))
        wait_for("the person dialog's controls", lambda: ("text", "Name") in
                 {(r, n) for r, n, _ in controls(person)})
        check_window("person dialog (English)", person, [
            ("text", "Name"), ("text", "Day"), ("text", "Month"), ("text", "Year"),
            ("list", "Memo List"), ("push button", "Write in Memo List"), ("push button", "Help"),
            ("push button", "OK"), ("push button", "Cancel"),
        ], hidden=set())
        keys("Escape")
        wait_for("the person dialog to close", lambda: len(windows(app)) == 1)

        # File, Language: choose Norwegian; the names follow the new language. Without a window
        # manager the focus does not come back by itself when a dialog closes.
        focus_x_window("^Jubelio$")
        keys("alt+f", "a")
        wait_for("the language dialog", lambda: dialog_over(app, main_window))
        keys("alt+n", "Return")
        wait_for("the language dialog to close", lambda: len(windows(app)) == 1)
        wait_for("the Norwegian names", lambda: ("list", "Fødselsdager") in
                 {(r, n) for r, n, _ in controls(main_window)})
        check_window("main window (Norwegian)", main_window, [
            ("push button", "Ny"), ("push button", "Angre alt"), ("radio button", "Alfabetisk"),
            ("radio button", "Kronologisk"), ("check box", "Baklengs"),
            ("list", "Fødselsdager"), ("image", "Bursdagskake med ett lys over en stor rød J"),
        ], hidden={"Last"})
        check_main_window("main window (Norwegian)", main_window, "Fødselsdager", "Last")

        focus_x_window("^Jubelio$")
        keys("alt+n")
        person = wait_for("the person dialog", lambda: dialog_over(app, main_window))
        wait_for("the person dialog's controls", lambda: ("text", "Navn") in
                 {(r, n) for r, n, _ in controls(person)})
        check_window("person dialog (Norwegian)", person, [
            ("text", "Navn"), ("text", "Dag"), ("text", "Måned"), ("text", "År"),
            ("list", "Minnebok"), ("push button", "Avbryt"),
        ], hidden=set())
        keys("Escape")
        wait_for("the person dialog to close", lambda: len(windows(app)) == 1)
    except (TimeoutError, subprocess.SubprocessError) as error:
        fail(str(error))
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
    if failures:
        return 1
    print("accessibility checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
