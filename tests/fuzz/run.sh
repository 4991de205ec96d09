#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build tree for a bounded time, as many at once as there are
# cores, and fails when one of them finds a crash, a leak, a hang or a sanitizer report.
# Usage: tests/fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
# New inputs go into BUILD_DIR/fuzz-work/<target>/corpus; the committed seeds are only read.
# An input that broke a target is left as BUILD_DIR/fuzz-work/<target>/crash-*: mend the
# fault, then add the input to tests/fuzz/corpus/<target>/ so that tst_fuzzcorpus replays it.
set -euo pipefail

source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
work=$build/fuzz-work

# The longest input of each fuzzer: one byte more than its largest valid file, so that the
# bound itself is crossed. Without it libFuzzer stops at the size of the largest seed.
max_len() {
  case $1 in
    lzs) echo 9219 ;;             # 16-bit size, then the LZS stream of an 8 KiB block (9216 at most)
    ff8text) echo 4097 ;;         # texts far longer than any of a save (a name holds 12 bytes)
    savedata) echo 8450 ;;        # frame length, slot id, a frame of 255 bytes, an 8 KiB block
    card_raw) echo 131073 ;;      # a card image
    card_vgs) echo 131137 ;;      # 64-byte header and card image
    card_gme) echo 134977 ;;      # 64-byte header, 3840-byte comment area and card image
    card_vmp) echo 131201 ;;      # 128-byte header and card image
    psv) echo 123013 ;;           # 132-byte header and 15 blocks, the most a card holds
    pcsave) echo 9221 ;;          # 4-byte length, then the LZS stream of an 8 KiB block
    single_mcs) echo 123009 ;;    # 128-byte header and 15 blocks
    single_action_replay) echo 122935 ;; # 54-byte header and 15 blocks
    single_raw) echo 122881 ;;    # 15 blocks
    sniff) echo 134977 ;;         # the largest container: a GME, its header and a card image
    transfer) echo 131073 ;;      # a card image, longer than the largest clipboard payload
    png_picture) echo 65537 ;;    # a picture larger than every embedded one but the two font sheets
    shift_jis) echo 257 ;;        # titles four times the longest a save holds (64 bytes)
    hex_text) echo 4097 ;;        # pasted, searched or typed text, far longer than a search or an offset
    launcher_metadata) echo 1048577 ;; # one byte past the largest metadata.xml that is read
    *)
      echo "fuzz_$1 has no -max_len in tests/fuzz/run.sh" >&2
      return 1
      ;;
  esac
}

run_one() {
  local fuzzer=$1 name max
  name=$(basename "$fuzzer")
  name=${name#fuzz_}
  max=$(max_len "$name") || return 1
  local dir=$work/$name
  mkdir -p "$dir/corpus"
  local seeds=("$source_root/tests/fuzz/corpus/$name")
  # The card fixtures of the reading tests are raw card images.
  [ "$name" = card_raw ] && seeds+=("$source_root/tests/data/cards")
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$source_root/tests/lsan.supp \
    "$fuzzer" -max_total_time="$seconds" -max_len="$max" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$dir/crash-" "$dir/corpus" "${seeds[@]}" >"$dir/log" 2>&1; then
    echo "fuzz_$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/log" | tail -n 1)"
  else
    echo "fuzz_$name FAILED, see $dir/log:"
    grep -E 'ERROR|SUMMARY|Property broken|Test unit written' "$dir/log" | head -n 20
    return 1
  fi
}
export -f max_len run_one
export source_root work seconds

shopt -s nullglob
fuzzers=("$build"/fuzz/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "No fuzzer in $build/fuzz" >&2
  exit 1
fi
printf '%s\n' "${fuzzers[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$1"' _ {}
