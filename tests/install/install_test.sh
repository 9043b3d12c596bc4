#!/usr/bin/env bash
# Installs the built program into a temporary prefix and runs it from elsewhere: it must find its
# installed assets, and the desktop entry and icon must be in place.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/brickfall share/applications/brickfall.desktop \
         share/icons/hicolor/scalable/apps/brickfall.svg share/brickfall/assets/config/deploy.json; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -qx 'Exec=brickfall' "$prefix/share/applications/brickfall.desktop"

mkdir "$prefix/data"
cd /
log=$(env -u BRICKFALL_ASSETS "$prefix/bin/brickfall" --headless --seconds 2 --debug \
  --data-dir "$prefix/data" --screenshot "$prefix/shot.png" 2>&1) || { echo "$log"; exit 1; }
echo "$log" | grep -qF "assets from $prefix/bin/../share/brickfall/assets" ||
  { echo "the installed program did not use its installed assets:"; echo "$log" | head -5; exit 1; }
[ -s "$prefix/shot.png" ] || { echo "no screenshot"; exit 1; }
echo "installed and ran from $prefix"
