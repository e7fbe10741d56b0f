# Sourced by ./run and ./test: the project's own Wine prefix, a virtual display
# when needed, and one persistent wineserver for the whole session.
# Call wine_session_start [--virtual-display]; wine_session_stop runs on exit.

: "${VEXMIRA_ROOT:?}"
export WINEPREFIX="$VEXMIRA_ROOT/build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

_xvfb_pid=""

wine_session_stop() {
  wineserver -k >/dev/null 2>&1 || true
  # The e2e suite gives each test class a prefix with a persistent server of its own;
  # an interrupted run would leave those servers and their programs behind.
  local prefix
  for prefix in "$VEXMIRA_ROOT"/build/e2e/prefixes/*/; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  done
  if [ -n "$_xvfb_pid" ]; then kill "$_xvfb_pid" 2>/dev/null || true; wait "$_xvfb_pid" 2>/dev/null || true; fi
  _xvfb_pid=""
}

wine_session_start() {
  if [ "${1:-}" = "--virtual-display" ] || [ -z "${DISPLAY:-}" ]; then
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    _xvfb_pid=$!
    local display
    read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; return 1; }
    rm -f "$fifo"
    export DISPLAY=":$display"
  fi
  trap wine_session_stop EXIT
  mkdir -p "$WINEPREFIX"
  wineserver -p
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix in build/wineprefix (once)..."
  fi
  wineboot -i >/dev/null 2>&1
}
