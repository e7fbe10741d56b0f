#!/bin/sh
# Runs one Windows test program under Wine for ctest. A run that ends in failure
# says with which exit code: a program that died before printing anything
# (Wine could not start it, or it crashed at once) otherwise leaves ctest's log
# empty, with nothing to tell the two apart.
wine "$@"
status=$?
[ "$status" -ne 0 ] && echo "wine-test: $1 ended with exit code $status" >&2
exit "$status"
