#!/usr/bin/env python3
"""The running program as a screen reader sees it, through the accessibility bus (AT-SPI).

Runs itself inside a private D-Bus session (dbus-run-session) with a private X server (Xvfb), a
window manager (openbox) and the accessibility bus (at-spi2-core), starts the program with Qt's
accessibility on, and reads its tree with pyatspi (python3-pyatspi):
  - every edit, button and check box of the main window has a name;
  - the chart's description changes after a run ("Adiante!" pressed through the bus);
  - the explorer's readout can be read as text;
  - choosing English in the chart's menu ("Idioma") names the "Adiante!" button "Go!" at once;
  - with --lang en the "Adiante!" button is named in English ("Go!"), also at the next start
    without --lang.

  accessibility_test.py PROGRAM

Every wait is for a condition, checked again whenever the accessibility library has taken in an
event from the bus (a window or an application added to the tree, a changed name or description),
so a loaded machine only makes it slower, never wrong: the registry answers before the program
starts, so the program cannot look for it in vain; the program is found by its process id among
the applications the registry lists; a key that reached no window (the window manager had not yet
given it the focus) is pressed again.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

INSIDE = "QUENDRA_A11Y_INSIDE"


def start_session(program):
    """Re-runs this script in a D-Bus session of its own, on an X server of its own."""
    home = tempfile.mkdtemp(prefix="quendra-a11y-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=home, **{INSIDE: "1"})
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        return subprocess.call(["dbus-run-session", "--", python, os.path.abspath(__file__),
                                program], env=env)
    finally:
        shutil.rmtree(home, ignore_errors=True)


class Desktop:
    def __init__(self):
        self.children = []
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=[write],
                                stderr=subprocess.DEVNULL)
        self.children.append(xvfb)
        os.close(write)
        # Read to the end of the line: the server stops when it cannot write all of it.
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            display += chunk
        os.close(read)
        display = display.decode().strip()
        os.environ["DISPLAY"] = ":" + display
        # The server may name its display a moment before it takes clients.
        wait_for(lambda: subprocess.call(["xdotool", "getdisplaygeometry"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL) == 0, 10)
        self.children.append(subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL))
        # The accessibility bus and its registry, as a desktop session starts them.
        self.children.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                              stderr=subprocess.DEVNULL))
        # The launcher tells where the bus is on the root window; the clients read it there.
        wait_for(lambda: "AT_SPI_BUS" in subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True,
                                                        text=True).stdout and "not found" not in
                 subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True, text=True).stdout, 10)

    def start(self, program, *args):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        child = subprocess.Popen([program, *args], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        self.children.append(child)
        return child

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(5)
                except subprocess.TimeoutExpired:
                    child.kill()


def wait_for(what, timeout=60.0, step=0.1):
    """what() until it answers something true, or None after `timeout` seconds.

    Between two tries the accessibility library's events are taken in as they arrive (its D-Bus
    connection lives on GLib's main context): its cache of the tree follows the program at once,
    and the condition is tried again after each event, or after `step` seconds without one."""
    context = main_context()
    end = time.monotonic() + timeout
    while True:
        found = what()
        if found:
            return found
        if time.monotonic() >= end:
            return None
        if context is None:
            time.sleep(step)
            continue
        # Sleeps until an event or `step` seconds, whichever comes first, then takes in all that
        # is pending.
        woke = [False]
        timer = GLIB.timeout_add(int(step * 1000), lambda: woke.__setitem__(0, True) or False)
        context.iteration(True)
        if not woke[0]:
            GLIB.source_remove(timer)
        while context.pending():
            context.iteration(False)


GLIB = None


def main_context():
    """GLib's default main context once pyatspi is loaded (it brings GLib), else None."""
    global GLIB
    if GLIB is None and "pyatspi" in sys.modules:
        from gi.repository import GLib
        GLIB = GLib
    return GLIB.MainContext.default() if GLIB is not None else None


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        try:
            yield from walk(node.getChildAtIndex(i), depth + 1)
        except Exception:
            continue


def application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            # An application that has just gone (the previous start) no longer answers.
            continue
    return None


def registry_answers(pyatspi):
    """Whether the registry lists the desktop's applications (it may still be starting)."""
    try:
        return pyatspi.Registry.getDesktop(0).childCount >= 0
    except Exception:
        return False


def window(pyatspi, app, title_part):
    for node in walk(app):
        if node.getRoleName() in ("frame", "window", "dialog", "filler") and title_part in (node.name or ""):
            return node
    return None


def controls(node, roles):
    return [n for n in walk(node) if n.getRoleName() in roles]


FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAILED: " + message)
    else:
        print("ok: " + message)


def press(pyatspi, node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("press", "Press", "click"):
            actions.doAction(i)
            return True
    return False


def inside(program):
    desktop = Desktop()
    # Only now: the library finds the accessibility bus through the X server.
    import pyatspi  # noqa: E402
    try:
        # The registry up before the program: the program registers with it once, at its start.
        check(wait_for(lambda: registry_answers(pyatspi), 30), "the accessibility registry answers")
        # The default language: Galician.
        quendra = desktop.start(program, "--lang", "gl")
        app = wait_for(lambda: application(pyatspi, quendra.pid))
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return 1
        main = wait_for(lambda: window(pyatspi, app, "Tirnavel"))
        check(main is not None, "the main window is in the tree")
        if main is None:
            return 1
        def enough_controls():
            found = controls(main, ("text", "push button", "check box"))
            return found if len(found) >= 13 else None
        named = wait_for(enough_controls, 30) or controls(main, ("text", "push button", "check box"))
        check(len(named) >= 13, "the window shows 13 or more edits, buttons and check boxes (%d)" % len(named))
        unnamed = [n.getRoleName() for n in named if not (n.name or "").strip()]
        check(not unnamed, "every edit, button and check box has a name (unnamed: %s)" % unnamed)
        names = {n.name for n in named}
        for expected in ("Número de Iteracións", "Fórmula f(x)", "Adiante!", "Órbita 1 (azul mariño)"):
            check(expected in names, "a control is named %r" % expected)

        chart = next((n for n in walk(main) if n.name == "Gráfico das órbitas"), None)
        check(chart is not None, "the chart is in the tree by its name")
        before = chart.description if chart is not None else ""
        go = next((n for n in named if n.name == "Adiante!"), None)
        steps = next((n for n in named if n.name == "Número de Iteracións"), None)
        if steps is not None:
            steps.queryEditableText().setTextContents("20")
        length = next((n for n in named if n.name == "Duración do son (ms)"), None)
        if length is not None:
            length.queryEditableText().setTextContents("1")
        check(go is not None and press(pyatspi, go), "Adiante! is pressed through the bus")
        after = wait_for(lambda: chart is not None and "paso 20 de 20" in (chart.description or "")
                         and chart.description)
        check(bool(after) and after != before,
              "the chart's description changes after the run: %r -> %r" % (before, after))

        # The explorer (Ctrl+E): its readout, a label, read as text.
        def explorer_after_key():
            # The window manager may hand the focus over only after the window is active: a key
            # pressed before went to no window, and is pressed again.
            subprocess.call(["xdotool", "search", "--sync", "--pid", str(quendra.pid), "--name", "Tirnavel",
                             "windowactivate", "--sync", "key", "ctrl+e"])
            return wait_for(lambda: window(pyatspi, app, "explorador"), 5)
        explorer = wait_for(explorer_after_key, 60)
        check(explorer is not None, "the explorer's window is in the tree")
        if explorer is not None:
            def readout():
                for node in walk(explorer):
                    if node.getRoleName() == "label" and "λ" in (node.name or ""):
                        return node.name
                return None
            text = wait_for(readout, 60)
            check(bool(text), "the explorer's readout reads as text: %r" % text)

        # "Idioma" > English, the last entry of the chart's menu (F10): the open window follows.
        subprocess.call(["xdotool", "search", "--sync", "--pid", str(quendra.pid), "--name", "Tirnavel",
                         "windowactivate", "--sync"])
        for key in ("F10", "Up", "Right", "Down", "Return"):
            subprocess.call(["xdotool", "key", key])
            time.sleep(0.3)
        renamed = wait_for(lambda: "Go!" in {n.name for n in controls(main, ("push button",))}, 10)
        check(bool(renamed), "after Idioma > English the run's button is named Go! at once")
        quendra.terminate()
        quendra.wait(10)

        # English.
        quendra = desktop.start(program, "--lang", "en")
        app = wait_for(lambda: application(pyatspi, quendra.pid))
        main = wait_for(lambda: app is not None and window(pyatspi, app, "Tirnavel"))
        buttons = {n.name for n in controls(main, ("push button",))} if main else set()
        check("Go!" in buttons, "in --lang en the run's button is named Go! (%s)" % sorted(buttons))
        check("Adiante!" not in buttons, "in --lang en no button is named Adiante!")
        quendra.terminate()
        quendra.wait(10)

        # Remembered: the next start without --lang speaks English too.
        quendra = desktop.start(program)
        app = wait_for(lambda: application(pyatspi, quendra.pid))
        main = wait_for(lambda: app is not None and window(pyatspi, app, "Tirnavel"))
        buttons = {n.name for n in controls(main, ("push button",))} if main else set()
        check("Go!" in buttons, "the next start remembers English (%s)" % sorted(buttons))
        quendra.terminate()
        quendra.wait(10)
    finally:
        desktop.close()
    return 1 if FAILURES else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if os.environ.get(INSIDE):
        sys.exit(inside(sys.argv[1]))
    sys.exit(start_session(sys.argv[1]))
