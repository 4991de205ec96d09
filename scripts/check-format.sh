#!/usr/bin/env bash
# Checks that the C++ files follow .clang-format: those changed since BASE when one is given
# (a commit, e.g. origin/main), every tracked one otherwise. Files that tools/ generate are
# left out. Prints the files that differ and fails when there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
base=${1:-}
if [ -n "$base" ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
generated='^src/ui/GlyphWidths\.cpp$'
failed=0
for file in "${files[@]}"; do
  [[ "$file" =~ $generated ]] && continue
  [ -f "$file" ] || continue
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "Not formatted: $file (clang-format -i $file)"
    failed=1
  fi
done
exit "$failed"
