#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says; names those that are not.
# The files are checked in parallel batches; a tree in which no C++ file is found fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root" || exit 1
command -v clang-format >/dev/null || { echo "clang-format missing"; exit 1; }
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' >"$list"
else
  find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0 >"$list"
fi
count=$(tr -cd '\0' <"$list" | wc -c)
if [ "$count" -eq 0 ]; then
  echo "Formatting: no C++ files found in $root"
  exit 1
fi
# clang-format names each file it would change as "file:line:col: error: code should be
# clang-formatted"; the list of those names is the verdict.
bad=$(xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror <"$list" 2>&1 >/dev/null |
  sed -n 's/^\(.*\.\(cpp\|h\)\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
status=$?
if [ -n "$bad" ] || [ "$status" -ne 0 ]; then
  echo "Not formatted as .clang-format says (run clang-format -i on them):"
  [ -n "$bad" ] && printf '  %s\n' $bad
  [ -z "$bad" ] && echo "  (clang-format failed: exit $status)"
  exit 1
fi
echo "Formatting: all $count C++ files as .clang-format says"
