"""What the check scripts share: named checks run in turn, each passing or saying why not."""


class Problems(Exception):
    pass


def fail(problems):
    """Raises Problems when the list names any."""
    if problems:
        raise Problems("; ".join(problems))


def run_checks(suite, checks, errors=()):
    """Runs (title, check) pairs, printing "ok" or "FAIL" with the reason of each, then
    "<suite>: P passed, F failed" for ./test; answers the exit status. `errors`: other
    exceptions that fail one check rather than the script (a file that cannot be read)."""
    passed = failed = 0
    for title, check in checks:
        try:
            check()
        except (Problems, *errors) as problems:
            failed += 1
            print(f"FAIL {title}: {problems}")
        else:
            passed += 1
            print(f"ok   {title}")
    print(f"{suite}: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0
