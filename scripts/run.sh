#!/usr/bin/env bash
# Sets everything up, builds the program (only the program: the tests are
# built by scripts/test.sh), and starts the help viewer on the bundled sample
# collection. Without a display it says so and runs the headless rebuild
# instead, then shows what was built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zanthelp

BIN=build/zanthelp
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: running the headless rebuild (zanthelp -rebuild) instead."
  export QTWEBENGINE_DISABLE_SANDBOX=1
  # Whatever is newer than this mark afterwards was written by the rebuild.
  mark=$(mktemp build/.rebuild-mark.XXXXXX)
  trap 'rm -f "$mark"' EXIT
  "$BIN" -rebuild
  data="${XDG_DATA_HOME:-$HOME/.local/share}/ZANT/zanthelp"
  echo
  echo "Data files written under $data:"
  find "$data" -maxdepth 2 -type f -printf '  %P (%s bytes)\n' 2>/dev/null | sort
  echo
  echo "Directory pages written in build/ZANT Docs:"
  find "build/ZANT Docs" -name '000 *.htm' -newer "$mark" -printf '  %P\n' | sort
  exit 0
fi
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$BIN" "$@"
