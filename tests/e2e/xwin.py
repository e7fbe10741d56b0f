"""The X side of the e2e tests: finding Wine's windows, keys, mouse, screenshots and
the clipboard, through xdotool, xwininfo, ImageMagick's import and xclip, and the
round trip that tells when a Wine program has taken in its X events (python3-xlib).

There is no window manager on the test display: windows are focused with
`windowfocus --sync` (windowactivate needs one), and Wine turns X key events into
Windows input only when they are sent to one of its own X windows.

Keys are sent only once the programs whose windows could decide where they go have
taken in the X events queued for them (settle): Wine reads the keyboard's modifier
state from the X server at every focus change and corrects its own to match, and
xdotool's keys sent to a window are events, not presses the X server knows of, so a
focus change handled between Alt's press and the I of Alt+I takes the Alt back and
types an "i". Wine sets no X focus itself: until a test focuses a window, the focus is
the pointer's root, and a window that shows under the pointer gets the focus events."""
import re
import struct
import subprocess
import time
from collections import namedtuple
from pathlib import Path

from waiting import DEFAULT_TIMEOUT, WaitTimeout, wait_until
from wine import ROOT

SCREENSHOTS = ROOT / "build" / "screenshots"

Geometry = namedtuple("Geometry", "x y width height")


def _run(tool, *args, check=True):
    done = subprocess.run([tool, *map(str, args)], capture_output=True, encoding="utf-8")
    if check and done.returncode:
        raise RuntimeError(f"{tool} {' '.join(map(str, args))} failed: {done.stderr.strip()}")
    return done


def _exact(name):
    """An anchored POSIX extended regex matching exactly `name` (xdotool matches by regex)."""
    return "^" + re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", name) + "$"


def find_windows(name, visible_only=False, pid=None):
    """Ids of the X windows titled exactly `name`, optionally only mapped ones or one process's."""
    args = ["search"]
    if visible_only:
        args.append("--onlyvisible")
    if pid is not None:
        # xdotool takes a window matching any one condition unless told --all: the
        # process's windows would all match, whatever their names.
        args += ["--all", "--pid", pid]
    if name.isascii():
        done = _run("xdotool", *args, "--name", _exact(name), check=False)
        return [int(line) for line in done.stdout.split()]
    # xdotool's regex meets a translated caption in whichever encoding the window
    # property has; the name the window gives is compared instead.
    done = _run("xdotool", *args, "--name", ".*", check=False)
    return [window for window in (int(line) for line in done.stdout.split())
            if _run("xdotool", "getwindowname", window, check=False).stdout.rstrip("\n") == name]


def windows_of_class(window_class, visible_only=False):
    """Ids of the X windows whose WM_CLASS is exactly `window_class` (Wine: the program's
    file name, "explorer.exe" for the tray and its balloons)."""
    args = ["search"] + (["--onlyvisible"] if visible_only else [])
    done = _run("xdotool", *args, "--class", _exact(window_class), check=False)
    return [int(line) for line in done.stdout.split()]


def _ended(pid):
    """True when the Linux process has ended (or is a zombie waiting to be reaped)."""
    try:
        return re.search(r"^State:\s+Z", Path(f"/proc/{pid}/status").read_text(), re.M) is not None
    except OSError:
        return True


def wait_for_window(name, visible=True, pid=None, timeout=DEFAULT_TIMEOUT):
    """Waits until a window titled exactly `name` exists (and is visible) and returns its id.
    With `pid`, a program that ends before its window shows fails the wait at once."""
    what = f"{'a visible' if visible else 'a'} window named {name!r}"

    def found():
        windows = find_windows(name, visible, pid)
        if not windows and pid is not None and _ended(pid):
            raise WaitTimeout(f"the program (pid {pid}) ended before {what} showed")
        return windows

    try:
        return wait_until(found, what, timeout)[0]
    except WaitTimeout as timeout_error:
        if pid is None:
            raise
        shot = screenshot(f"timeout-{pid}-{re.sub(r'[^A-Za-z0-9]+', '-', name)}")
        raise WaitTimeout(f"{timeout_error}; the program's windows then: "
                          f"{windows_of(pid) or 'none'}; the screen: {shot}") from None


def windows_of(pid):
    """The program's X windows as "id 'name' shown|hidden", for a failed wait to say."""
    done = _run("xdotool", "search", "--all", "--pid", pid, "--name", ".*", check=False)
    described = []
    for window in (int(line) for line in done.stdout.split()):
        name = _run("xdotool", "getwindowname", window, check=False).stdout.rstrip("\n")
        described.append(f"{window} {name!r} {'shown' if is_visible(window) else 'hidden'}")
    return ", ".join(described)


def is_visible(window):
    """True while the window exists and is mapped on screen."""
    done = _run("xwininfo", "-id", window, check=False)
    return done.returncode == 0 and "Map State: IsViewable" in done.stdout


def wait_until_hidden(window, timeout=DEFAULT_TIMEOUT):
    wait_until(lambda: not is_visible(window), f"window {window} to be hidden or gone", timeout)


def window_name(window):
    return _run("xdotool", "getwindowname", window).stdout.rstrip("\n")


def geometry(window):
    """Position on the screen and size of the window's X window, in pixels. With no window
    manager Wine leaves the title bar and frame out of it: it is the window's menu bar
    and client area."""
    fields = dict(line.split("=", 1) for line in
                  _run("xdotool", "getwindowgeometry", "--shell", window).stdout.split())
    return Geometry(int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"]))


def screen_size():
    width, height = _run("xdotool", "getdisplaygeometry").stdout.split()
    return int(width), int(height)


class _PingRoundTrip:
    """_NET_WM_PING, which Wine answers from the thread that owns the window once it has
    handled every X event queued before it: the evidence that a focus change is taken in."""

    def __init__(self):
        from Xlib import X, display
        self._X = X
        self._display = display.Display()
        # A Wine window answers a ping to the root window, for a window manager to read.
        self._display.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._protocols = self._display.intern_atom("WM_PROTOCOLS")
        self._ping = self._display.intern_atom("_NET_WM_PING")
        self._stamp = 0

    def answers(self, window):
        """True when the window says it answers pings (Wine's top-level windows do)."""
        from Xlib.error import XError
        try:
            found = self._display.create_resource_object("window", window).get_full_property(
                self._protocols, self._X.AnyPropertyType)
        except XError:  # gone meanwhile
            return False
        return found is not None and self._ping in found.value

    def round_trip(self, window, timeout):
        from Xlib import protocol
        self._stamp = (self._stamp + 1) & 0xFFFFFFFF
        target = self._display.create_resource_object("window", window)
        target.send_event(protocol.event.ClientMessage(
            window=target, client_type=self._protocols,
            data=(32, [self._ping, self._stamp, window, 0, 0])), event_mask=0)
        self._display.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self._display.pending_events():
                event = self._display.next_event()
                if (event.type == self._X.ClientMessage and event.client_type == self._protocols
                        and event.data[1][1] == self._stamp):
                    return
            time.sleep(0.002)
        raise WaitTimeout(f"window {window} did not answer a ping within {timeout:g} s")


_pings = None


def settle(window, timeout=DEFAULT_TIMEOUT):
    """Returns once the program behind a Wine window has handled the X events sent to it
    so far; does nothing for a window that answers no pings."""
    global _pings
    if _pings is None:
        _pings = _PingRoundTrip()
    if _pings.answers(window):
        _pings.round_trip(window, timeout)


def _focused_window():
    """The X window with the input focus; None for none or the pointer's root (the
    display's state until a test focuses a window: Wine sets no X focus of its own)."""
    done = _run("xdotool", "getwindowfocus", "-f", check=False)
    try:
        window = int(done.stdout.strip())
    except ValueError:
        return None
    return window if window > 1 else None


def _pointer():
    return dict(line.split("=", 1) for line in
                _run("xdotool", "getmouselocation", "--shell").stdout.split())


def _window_under_pointer():
    fields = _pointer()
    return int(fields["WINDOW"]) if "WINDOW" in fields else None


def _settle_keyboard(target=None):
    """Settles every window a key could be decided by: the one it is sent to, the one with
    the X focus, and the one under the pointer (with the pointer's root as the focus, a
    window that shows under the pointer gets the focus events)."""
    for window in {target, _focused_window(), _window_under_pointer()}:
        if window:
            settle(window)


def focus(window):
    """Gives `window` the keyboard and waits until its program has taken that in."""
    _run("xdotool", "windowfocus", "--sync", window)
    settle(window)


def give_keyboard_to_pointer():
    """Gives the X focus back to the pointer's root, the display's state before any test
    focused a window: keys then go to the window under the pointer. A popup menu opens
    at the pointer but takes no X focus from another program's window (there is no window
    manager to hand it over), so keys meant for it are sent this way."""
    from Xlib import X, display
    connection = display.Display()
    try:
        connection.set_input_focus(X.PointerRoot, X.RevertToPointerRoot, X.CurrentTime)
        connection.sync()
    finally:
        connection.close()


def send_keys(window, *combos):
    """Sends key combinations such as "ctrl+alt+s" or "Return" to a Wine X window, once
    the program with the keyboard has taken in any change of focus.

    To the window with the X focus the keys go as the server's own key presses, press
    and release in one go: a key may close or hide its window, and a release sent
    after it as an event to that window would leave the server's key down, for it to
    repeat into every window after. To another window they go as events; a key that
    closes it leaves no window for its release, which is no failure."""
    _settle_keyboard(window)
    if _focused_window() == int(window):
        _run("xdotool", "key", *combos)
        return
    done = _run("xdotool", "key", "--window", window, *combos, check=False)
    if done.returncode and _exists(window):
        raise RuntimeError(f"xdotool key --window {window} {' '.join(combos)} failed: "
                           f"{done.stderr.strip()}")


def _exists(window):
    return _run("xdotool", "getwindowname", window, check=False).returncode == 0


def send_keys_to_focus(*combos):
    """Sends key combinations as presses of the keyboard, to whichever window has the X
    focus (a menu, say, that is no window of the tests' choosing)."""
    _settle_keyboard()
    _run("xdotool", "key", *combos)


def key_down(*keys):
    """Presses keys ("ctrl", "alt", "h") and keeps them down, as keyboard presses the X
    server knows of, for the window with the X focus; key_up lets them go."""
    _settle_keyboard()
    _run("xdotool", "keydown", "+".join(keys))


def key_up(*keys):
    _run("xdotool", "keyup", "+".join(keys))


def type_text(window, text):
    """Types text into the window's focused control; focus the window first."""
    _settle_keyboard(window)
    _run("xdotool", "type", "--window", window, "--", text)


def click(window, x, y, button=1):
    """Clicks at (x, y) relative to the window's X window (see geometry), once its program
    has taken in where its window is."""
    settle(window)
    # A move with --sync waits for the pointer's motion; to where it already is, none
    # comes, and xdotool gives up only after 15 s.
    where, pointer = geometry(window), _pointer()
    if (int(pointer["X"]), int(pointer["Y"])) == (where.x + x, where.y + y):
        _run("xdotool", "click", button)
        return
    _run("xdotool", "mousemove", "--window", window, "--sync", x, y, "click", button)


def capture(window):
    """The window's pixels now, as look.Image (RGB, 8 bits a channel). Of a window that
    reaches past the screen's bottom edge, only the rows on the screen: X keeps no
    pixels of the rest."""
    from look import Image
    size = geometry(window)
    rows = max(0, min(size.height, screen_size()[1] - size.y))
    done = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                          capture_output=True)
    if done.returncode or not rows or len(done.stdout) != size.width * rows * 3:
        return None  # gone or resized meanwhile
    return Image(size.width, rows, done.stdout)


def capture_painted(window, timeout=DEFAULT_TIMEOUT):
    """The window's pixels once it is shown and painted: its program has handled the X
    events sent so far, and two captures a moment apart are the same. A window just
    shown is black until its program paints it."""
    last = [None]

    def same_twice():
        if not is_visible(window):
            return None
        settle(window)
        now = capture(window)
        same = now is not None and now == last[0]
        last[0] = now
        return now if same else None

    return wait_until(same_twice, f"window {window} to be painted", timeout, interval=0.1)


def save_png(image, path):
    """Writes the image as a PNG with no time stamps, so equal pictures are equal files."""
    _run_input(["convert", "-size", f"{image.width}x{image.height}", "-depth", "8", "rgb:-",
                "-define", "png:exclude-chunks=date,time", f"png:{path}"], image.rgb)


def _run_input(command, data):
    done = subprocess.run(command, input=data, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")


def screenshot(name, window=None, region=None):
    """Saves build/screenshots/<name>.png of a window (once it is painted), of a Geometry
    region of the screen, or of the whole screen, and returns its path."""
    SCREENSHOTS.mkdir(parents=True, exist_ok=True)
    path = SCREENSHOTS / f"{name}.png"
    if window is not None:
        save_png(capture_painted(window), path)
    elif region is not None:
        crop = f"{region.width}x{region.height}+{region.x}+{region.y}"
        _run("import", "-window", "root", "-crop", crop, "+repage", path)
    else:
        _run("import", "-window", "root", path)
    return path


def png_size(path):
    """(width, height) of a PNG file; ValueError when the file is not a PNG."""
    header = Path(path).read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def clipboard_text():
    """The text on the clipboard (Wine's clipboard is the X selection CLIPBOARD), or None."""
    done = _run("xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING", check=False)
    return done.stdout if done.returncode == 0 else None
