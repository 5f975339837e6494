#!/usr/bin/env bash
# Runs fuzz targets with clang's libFuzzer:
#   scripts/fuzz.sh TARGET [SECONDS]   one target (a name of kovalt_fuzz_target, for example
#                                      beam_data_file), its output on the terminal
#   scripts/fuzz.sh --all [SECONDS]    every target, a few at a time (KOVALT_FUZZ_JOBS, half the
#                                      cores by default), each one's output in build-fuzz/logs/,
#                                      then a line per target: runs, coverage, findings
# SECONDS defaults to 60 per target. Builds in build-fuzz/ with clang (installed here when missing).
# New inputs go to build-fuzz/corpus/TARGET, a finding to build-fuzz/findings/TARGET-*: add its
# reproducer to the target's corpus folder in the tree once it is mended. Fails when a target does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage="usage: scripts/fuzz.sh TARGET [SECONDS] | scripts/fuzz.sh --all [SECONDS]"
target="${1:?$usage}"
seconds="${2:-60}"
source "$root/scripts/setup.sh"
kovalt_install_missing
kovalt_install_missing clang libclang-rt-14-dev
build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVALT_FUZZ=ON
fi
# fuzz_corpora.txt: "name=folder;name=folder;..."
all_targets() { tr ';' '\n' <"$build/fuzz_corpora.txt" | awk -F= 'NF { print $1 }'; }

# Copies the target's corpus from the tree (the target's own entry, matched whole) and runs it.
run_target() {
  local name="$1" corpus_src bin
  corpus_src=$(tr ';' '\n' <"$build/fuzz_corpora.txt" | awk -F= -v t="$name" '$1 == t { print substr($0, length(t) + 2); exit }')
  mkdir -p "$build/corpus/$name" "$build/findings"
  [ -n "$corpus_src" ] && cp -rn "$corpus_src"/. "$build/corpus/$name/" 2>/dev/null || true
  bin=$(find "$build" -name "${name}_fuzz" -type f -perm -u+x | head -n 1)
  (cd "$build" && "$bin" -max_total_time="$seconds" -artifact_prefix="$build/findings/${name}-" \
    -print_final_stats=1 "$build/corpus/$name")
}

# One line of a target's log: runs, the coverage it reached, and the findings it left.
summary() {
  local name="$1" log="$build/logs/$1.log" runs cov findings
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log" | tail -n 1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
  findings=$(find "$build/findings" -name "${name}-*" -type f | wc -l)
  printf '%-24s runs %-10s %-22s findings %s\n' "$name" "${runs:-?}" "${cov:-cov: ?}" "$findings"
}

export QT_QPA_PLATFORM=offscreen KOVALT_FORBID_DIALOGS=1
# The readers' files are written with fsync: in memory the targets run twenty times faster.
[ -d /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"

if [ "$target" != "--all" ]; then
  cmake --build "$build" --parallel "$(nproc)" --target "${target}_fuzz"
  run_target "$target"
  exit
fi

mapfile -t targets < <(all_targets)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}"
jobs_at_once="${KOVALT_FUZZ_JOBS:-$(($(nproc) / 2))}"
[ "$jobs_at_once" -ge 1 ] || jobs_at_once=1
mkdir -p "$build/logs"
echo "Fuzzing ${#targets[@]} targets for $seconds s each, $jobs_at_once at a time"
declare -A pids
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
    wait -n || true
  done
  run_target "$name" >"$build/logs/$name.log" 2>&1 &
  pids[$name]=$!
done
failed=0
for name in "${targets[@]}"; do
  wait "${pids[$name]}" || failed=1
done
for name in "${targets[@]}"; do
  summary "$name"
done
exit "$failed"
