#!/usr/bin/env bash
# Installs the fonts the artwork is drawn with, builds the generator and redraws every image
# under resources/images/, the installed program icon under packaging/icons/, the glyph
# widths src/ui/GlyphWidths.{h,cpp} and tools/contact-sheet.png. The same fonts give the same files on every run.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_missing_packages fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk

build_dir="$ORVANE_ROOT/build-artwork"
cmake -S "$ORVANE_ROOT" -B "$build_dir" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target draw-artwork
QT_QPA_PLATFORM=offscreen "$build_dir/tools/draw-artwork" "$ORVANE_ROOT"
echo "Artwork written to resources/images/ and packaging/icons/; review tools/contact-sheet.png"
