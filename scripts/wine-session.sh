# Sourced by ./run and ./test: the project's own Wine prefix, a virtual display
# when needed, and one persistent wineserver for the whole session.
# Call wine_session_start [--virtual-display]; wine_session_stop runs on exit.

: "${VEXMIRA_ROOT:?}"
export WINEPREFIX="$VEXMIRA_ROOT/build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

_xvfb_pid=""
_wm_pid=""

wine_session_stop() {
  wineserver -k >/dev/null 2>&1 || true
  # The e2e suite gives each test class a prefix with a persistent server of its own;
  # an interrupted run would leave those servers and their programs behind.
  local prefix
  for prefix in "$VEXMIRA_ROOT"/build/e2e/prefixes/*/; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  done
  if [ -n "$_wm_pid" ]; then kill "$_wm_pid" 2>/dev/null || true; wait "$_wm_pid" 2>/dev/null || true; fi
  _wm_pid=""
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
    _start_window_manager || return 1
  fi
  trap wine_session_stop EXIT
  mkdir -p "$WINEPREFIX"
  wineserver -p
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix in build/wineprefix (once)..."
  fi
  wineboot -i >/dev/null 2>&1
  _keep_desktop_up
}

# Xvfb has no window manager, and Wine waits up to 2 s for one on every hide and
# close of a window: the bare manager marks windows shown and withdrawn, nothing more.
_start_window_manager() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  /usr/bin/python3 "$VEXMIRA_ROOT/scripts/bare-window-manager.py" >"$fifo" &
  _wm_pid=$!
  local line=""
  read -r -t 10 line <"$fifo" || true
  rm -f "$fifo"
  [ "$line" = "ready" ] || { echo "The window manager of the virtual display did not start" >&2; return 1; }
}

# Keeps the desktop process up all session. Started on demand by a test instead,
# it would inherit that test's output pipe, and ctest would wait for it (~10 s)
# after every test. The keeper is one of the Windows tree's helper programs.
_keep_desktop_up() {
  local keeper="$VEXMIRA_ROOT/build/win/tools/desktopkeeper.exe"
  [ -f "$keeper" ] || return 0
  local ready="$WINEPREFIX/desktop-ready"
  rm -f "$ready"
  wine "$keeper" "Z:${ready//\//\\}" </dev/null >/dev/null 2>&1 &
  local _i
  for _i in $(seq 200); do
    [ -f "$ready" ] && return 0
    sleep 0.1
  done
  echo "The desktop keeper did not start; Wine tests will run slowly" >&2
}
