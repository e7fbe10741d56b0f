"""Waiting on a condition with a deadline: the e2e tests poll, they never sleep blindly."""
import time

DEFAULT_TIMEOUT = 15.0  # generous for a loaded CI machine; a passing wait returns at once


class WaitTimeout(AssertionError):
    """A condition did not come true in time: the test fails, naming what it waited for."""


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Calls condition() until it returns something truthy and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"gave up after {timeout:g} s waiting for {what}")
        time.sleep(interval)
