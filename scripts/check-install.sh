#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop reads of it: the menu
# entry and the AppStream description validate, the file types name a raw card (under its own
# and under borrowed extensions), a GME, a VMP, a PSV, the single saves and the PC saves, the
# installed command line runs with its installed translations, and the Debian package holds
# the programs, the entry, the icon and the file types, and names Qt and libcrypto among its
# dependencies.
# Usage: scripts/check-install.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix/usr
share=$prefix/share
app_id=io.github.orvane.Orvane

fail() {
  echo "check-install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
# Every type the entry opens is one the MIME definition describes.
for type in $(sed -n 's/^MimeType=//p' "$share/applications/$app_id.desktop" | tr ';' ' '); do
  grep -q "<mime-type type=\"$type\">" "$share/mime/packages/$app_id.mime.xml" \
    || fail "the entry opens $type, which the MIME definition lacks"
done
for size in 16 32 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}x${size} icon"
done

"$prefix/bin/orvane-cli" --version
# Away from the build folder, the English messages come from share/orvane/translations.
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$prefix/bin/orvane-cli" --help | grep -q '^Commands' \
  || fail "the installed orvane-cli does not find its translations"

# Fixtures: the cards written by the installed command line from a card of tests/data, the
# single saves and the PC save of the fuzzers' seeds under the names players give them.
cli=$prefix/bin/orvane-cli
files=$work/files
mkdir -p "$files"
card=$ORVANE_ROOT/tests/data/cards/MemoryCard2-1.mcd
seeds=$ORVANE_ROOT/tests/fuzz/corpus/sniff
cp "$card" "$files/card.mcd"
cp "$card" "$files/card.bin"
cp "$card" "$files/card.sav"
"$cli" convert "$card" "$files/card.gme" >/dev/null
"$cli" convert "$card" "$files/card.vmp" >/dev/null
cp "$seeds/ff8-europe.psv" "$files/save.psv"
cp "$seeds/ff8-europe.mcs" "$files/save.mcs"
cp "$seeds/ff8-europe.psx" "$files/save.psx"
cp "$seeds/pc-save" "$files/save01"
cp "$seeds/pc-save" "$files/slot1_save01.ff8"
printf '%%!PS-Adobe-3.0\n' >"$files/notes.ps"

export XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$share:/usr/share
update-mime-database "$share/mime"
expect_type() {
  local got
  got=$(xdg-mime query filetype "$1")
  [ "$got" = "$2" ] || fail "$(basename "$1") is '$got', not '$2'"
  echo "$(basename "$1"): $got"
}
expect_type "$files/card.mcd" application/x-playstation-memory-card
# A pSX or MiSTer card is told by its content, not by an extension other programs own.
expect_type "$files/card.bin" application/x-playstation-memory-card
expect_type "$files/card.sav" application/x-playstation-memory-card
expect_type "$files/card.gme" application/x-dexdrive-memory-card
expect_type "$files/card.vmp" application/x-psp-memory-card
expect_type "$files/save.psv" application/x-ps3-save
expect_type "$files/save.mcs" application/x-mcs-save
expect_type "$files/save.psx" application/x-action-replay-save
expect_type "$files/save01" application/x-ff8-pc-save
expect_type "$files/slot1_save01.ff8" application/x-ff8-pc-save
# The extensions raw cards share with other programs are not taken from them.
expect_type "$files/notes.ps" application/postscript

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/orvane_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/orvane ./usr/bin/orvane-cli ./usr/share/applications/$app_id.desktop \
  ./usr/share/icons/hicolor/256x256/apps/$app_id.png ./usr/share/mime/packages/$app_id.mime.xml \
  ./usr/share/orvane/translations/orvane_en.qm ./usr/share/man/man1/orvane.1.gz \
  ./usr/share/man/man1/orvane-cli.1.gz; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the package does not depend on Qt"
# No binary links libcrypto: it is loaded to sign, so the package names it by hand.
grep -Eq '(^|, )libssl3([ ,]|$)' <<<"$depends" || fail "the package does not depend on libcrypto's libssl3"
echo "$(basename "$deb"): $depends"
