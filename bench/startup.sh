#!/usr/bin/env bash
# Start-up against bare programs, each pair run alternately RUNS times (10 by default):
# prints the median wall times, their ratio, the median and quartiles of the ratios of the
# runs taken in turn, and the median peak memory (/usr/bin/time -v).
#   bench/startup.sh BUILD_DIR [RUNS]
# The pairs: bench_startup on a 15-slot card against bench_bare_window (first painted frame,
# offscreen) and against bench_bare_window --text (the same window showing text),
# "orvane-cli info" on the card against bench_cat, and the edit view's first fill
# (bench_editor firstFill, once a process).
set -euo pipefail
build=$(cd "${1:?usage: startup.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
card="$work/card15.mcd"
"$build/bench/bench_card" "$card"

# Runs the command once: appends its wall time in milliseconds and its peak memory in KiB.
measure() {
    local name=$1
    shift
    local start end
    start=$(date +%s%N)
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$work/$name.us"
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time" >>"$work/$name.kib"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# The ratio of each pair of runs taken one after the other: their median and quartiles, which
# the machine's drift from one minute to the next moves less than the ratio of the medians.
paired_ratios() {
    paste "$1" "$2" | awk '{ print $1 / $2 }' | sort -n | awk '{ v[NR] = $1 } END {
        printf "%.2f (quartiles %.2f to %.2f)", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)]
    }'
}

compare() {
    local label=$1 a=$2 b=$3
    local ta tb ma mb
    ta=$(median "$work/$a.us")
    tb=$(median "$work/$b.us")
    ma=$(median "$work/$a.kib")
    mb=$(median "$work/$b.kib")
    awk -v l="$label" -v a="$a" -v b="$b" -v ta="$ta" -v tb="$tb" -v ma="$ma" -v mb="$mb" -v n="$runs" 'BEGIN {
        printf "%s (medians of %d runs)\n", l, n
        printf "  %-18s %8.1f ms  peak %7.1f MiB\n", a, ta / 1000, ma / 1024
        printf "  %-18s %8.1f ms  peak %7.1f MiB\n", b, tb / 1000, mb / 1024
        printf "  ratio %.2f, peak memory %+.1f MiB\n", ta / tb, (ma - mb) / 1024
    }'
    echo "  paired ratios: $(paired_ratios "$work/$a.us" "$work/$b.us")"
}

cd "$build/bench"
for ((i = 0; i < runs; ++i)); do
    measure startup ./bench_startup "$card"
    measure bare-window ./bench_bare_window
    measure text-window ./bench_bare_window --text
    measure cli-info "$build/orvane-cli" info "$card"
    measure cat ./bench_cat "$card"
    ./bench_editor firstFill -o "$work/fill.txt,txt" >/dev/null 2>&1 || true
    sed -n 's/^ *\([0-9.]*\) msecs per iteration.*/\1/p' "$work/fill.txt" >>"$work/first-fill.ms"
done
compare "Start-up to the first painted frame" startup bare-window
compare "The same against a bare window with the menu titles and a status bar" startup text-window
compare "Card information" cli-info cat
printf "Edit view's first fill: median %s ms of %d runs\n" "$(median "$work/first-fill.ms")" "$runs"
