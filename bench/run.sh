#!/usr/bin/env bash
# Runs every benchmark program of a build tree (default: build/) one after another.
# Figures go to standard output; nothing is asserted.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
echo "# $(date -u +%Y-%m-%dT%H:%MZ) on $(nproc) cores"
lscpu | head -n 15
status=0
for exe in "$build"/bench/*_bench; do
  [ -x "$exe" ] || continue
  echo
  echo "## $(basename "$exe")"
  "$exe" || status=1
done
exit $status
