#!/usr/bin/python3
"""How this test environment loses keys, measured by hand rather than asserted by the
suite: without a window manager, the first key after Tab moved the focus from one push
button to another is often lost, in a plain Win32 window of the test tools as in the
about window. Prints how many Esc presses each needed to close, round by round.

    key_loss_yardstick.py [ROUNDS]    inside a Wine session (see the README)"""
import sys
import unittest

from harness import WaitTimeout, send_keys, wait_for_window, wait_until
from test_first_press import PLAIN_EXE, AboutFirstPress, bring_in, press_closing

FIRST_PRESS = 2  # seconds: here, where Esc is pressed again, a press that takes longer counts as lost


def escapes_to_close(window, is_open, most=3):
    """Presses Esc until is_open() is false; answers how many presses that took."""
    for pressed in range(1, most + 1):
        press_closing(window, "Escape")
        try:
            wait_until(lambda: not is_open(), "the window to close", timeout=FIRST_PRESS)
            return pressed
        except WaitTimeout:
            continue
    return None


class KeyLossAfterTab(AboutFirstPress):
    rounds = 1

    def test_esc_presses_after_tab_in_the_about_window_and_a_plain_window(self):
        from xwin import is_visible
        for round_number in range(1, self.rounds + 1):
            about = self.about_by_keyboard()
            send_keys(about, "Tab")  # OK -> System Info
            for_about = escapes_to_close(about, lambda: is_visible(about))

            plain = self.start(PLAIN_EXE)
            window = wait_for_window("e2e plain window", pid=plain.pid)
            bring_in(window)
            send_keys(window, "Tab")  # OK -> Other
            for_plain = escapes_to_close(window, plain.is_running)
            print(f"round {round_number}: about window {for_about}, plain window {for_plain} "
                  "Esc presses (None: not closed by 3)", flush=True)


if __name__ == "__main__":
    KeyLossAfterTab.rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    suite = unittest.TestLoader().loadTestsFromTestCase(KeyLossAfterTab)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
