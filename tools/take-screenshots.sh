#!/usr/bin/env bash
# Retakes the README's screenshots under a virtual display: docs/screenshots/<scene>.png for
# each scene given, every scene when none is (take-screenshots lists them all).
# Usage: tools/take-screenshots.sh [SCENE...]
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_missing_packages xvfb xauth fonts-dejavu-core

build_dir="$ORVANE_ROOT/build-screenshots"
cmake -S "$ORVANE_ROOT" -B "$build_dir" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target take-screenshots
[ $# -gt 0 ] || set -- main-window edit-view first-launch two-cards
# A fixed screen and locale and an empty home, without the user's settings, game or saves, so
# that a retake differs only where the program changed.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum \
  --server-args="-screen 0 1024x768x24" \
  "$build_dir/tools/take-screenshots" "$ORVANE_ROOT/docs/screenshots" "$@"
echo "Screenshots written to docs/screenshots/"
