#!/usr/bin/python3
"""The least window manager Wine needs on a virtual display: it maps and places
windows exactly as their programs ask and keeps their ICCCM WM_STATE.

Wine waits, on every hide and close of a window it manages, for the window manager
to have marked the window as shown (WM_STATE Normal), and before showing it again
for it to be marked withdrawn; with no window manager each such wait runs out after
2 s, with the program frozen meanwhile. Nothing else changes: no frames, no focus
moves, no stacking of its own.

    bare-window-manager.py            runs until the display goes away
Prints "ready" once it manages the display; exits 1 if another manager already does."""
import sys

from Xlib import X, display, error

NORMAL, WITHDRAWN = 1, 0


def main():
    screen_display = display.Display()
    root = screen_display.screen().root
    wm_state = screen_display.intern_atom("WM_STATE")
    caught = error.CatchError(error.BadAccess)
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask,
                           onerror=caught)
    screen_display.sync()
    if caught.get_error():
        print("another window manager runs on this display", file=sys.stderr)
        return 1
    print("ready", flush=True)

    def set_state(window, state):
        # A window may be gone by the time its event is read; that is not an error here.
        window.change_property(wm_state, wm_state, 32, [state, X.NONE],
                               onerror=error.CatchError(error.BadWindow))

    while True:
        event = screen_display.next_event()
        if event.type == X.MapRequest:
            # Mapped before marked: once Wine reads Normal it may unmap the window again.
            event.window.map(onerror=error.CatchError(error.BadWindow))
            set_state(event.window, NORMAL)
        elif event.type == X.UnmapNotify and event.event == root:
            set_state(event.window, WITHDRAWN)
        elif event.type == X.ConfigureRequest:
            values = {}
            for name, flag in (("x", X.CWX), ("y", X.CWY), ("width", X.CWWidth),
                               ("height", X.CWHeight), ("border_width", X.CWBorderWidth),
                               ("stack_mode", X.CWStackMode)):
                if event.value_mask & flag:
                    values[name] = getattr(event, name)
            if event.value_mask & X.CWSibling and "stack_mode" in values:
                values["sibling"] = event.above
            event.window.configure(onerror=error.CatchError(error.BadWindow, error.BadMatch),
                                   **values)
        elif event.type == X.CirculateRequest:
            event.window.circulate(event.place, onerror=error.CatchError(error.BadWindow))
        screen_display.flush()


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (error.ConnectionClosedError, OSError):
        sys.exit(0)
