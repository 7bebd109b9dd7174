#!/usr/bin/env bash
# Sets everything up and starts Lumvex++; with no display it starts it under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found, starting Lumvex++ under Xvfb (a virtual screen you cannot see)"
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/lumvex "$@"
fi
exec build/bin/lumvex "$@"
