#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says; names those that are not.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root" || exit 1
command -v clang-format >/dev/null || { echo "clang-format missing"; exit 1; }
bad=()
while IFS= read -r -d '' f; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done < <(git ls-files -z '*.cpp' '*.h' 2>/dev/null)
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (run clang-format -i on them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "Formatting: all C++ files as .clang-format says"
