#!/usr/bin/env bash
# The resident memory of the radio page with 2,000 station tiles beside the same window with the
# empty page, in the same run: RUNS (3) runs of each in turns, offscreen. Prints the medians of each
# figure (before the page, shown and laid out, after one scroll from top to bottom), what the full
# page holds beyond the empty one, and that per tile.
# BUILD_DIR names the build folder (default build; a Release build gives figures worth comparing).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
RUNS=${RUNS:-3}
harness="$PWD/$BUILD_DIR/bench/views_radio_page_memory"
[[ -x "$harness" ]] || { echo "radio-page-memory: build $harness first" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
figures=$(mktemp -d "${TMPDIR:-/tmp}/wavoret-radio-page-memory.XXXXXX")
trap 'rm -rf "$figures"' EXIT

# One run: "<before kB> <shown kB> <scrolled kB> <tiles first> <tiles in all> <scroll growth per tile kB>".
run() {
  local out
  out=$("$harness" "$@" 2>"$figures/log") || { cat "$figures/log" >&2; exit 1; }
  for key in rss-before-kb rss-shown-kb rss-scrolled-kb tiles-made-first tiles-made-total scroll-growth-per-tile-kb; do
    awk -v k="$key" '$1 == k { printf "%s ", $2 }' <<<"$out"
  done
  echo
}

: >"$figures/full" && : >"$figures/empty"
for _ in $(seq "$RUNS"); do
  run >>"$figures/full"
  run --empty >>"$figures/empty"
done

# Median (the middle of the sorted column) of column $2 of file $1.
median() { sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'; }
medians() { for c in 1 2 3 4 5 6; do median "$1" "$c"; done | xargs; }
read -r full_before full_shown full_scrolled first total growth <<<"$(medians "$figures/full")"
read -r empty_before empty_shown empty_scrolled _ <<<"$(medians "$figures/empty")"

echo "radio page memory, 1280x800, $RUNS runs each (medians), platform $QT_QPA_PLATFORM"
awk -v fb="$full_before" -v fs="$full_shown" -v fc="$full_scrolled" -v eb="$empty_before" -v es="$empty_shown" \
    -v ec="$empty_scrolled" -v first="$first" -v total="$total" -v growth="$growth" 'BEGIN {
  row = "%-12s before the page %6.1f MB   shown %6.1f MB   after the scroll %6.1f MB\n"
  printf row, "2,000 tiles", fb / 1024, fs / 1024, fc / 1024
  printf row, "empty page", eb / 1024, es / 1024, ec / 1024
  shown = (fs - fb) - (es - eb); scrolled = (fc - fb) - (ec - eb)
  printf "tiles made for the first view %d, over the scroll %d\n", first, total
  printf "beyond the empty page: shown %.1f MB, after the scroll %.1f MB (%.1f kB per tile of the list)\n",
    shown / 1024, scrolled / 1024, (total > 0 ? scrolled / total : 0)
  printf "the scroll added %.1f kB per tile it made\n", growth
}'
