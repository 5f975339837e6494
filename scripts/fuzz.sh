#!/usr/bin/env bash
# Runs one fuzz target with clang's libFuzzer: scripts/fuzz.sh TARGET [SECONDS]
# TARGET is a name of kovalt_fuzz_target (for example beam_data_file); SECONDS defaults to 60.
# Builds in build-fuzz/ with clang (installed here when missing). New inputs go to
# build-fuzz/corpus/TARGET, a finding to build-fuzz/findings/TARGET-*: add its reproducer to the
# target's corpus folder in the tree once it is mended.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}"
seconds="${2:-60}"
source "$root/scripts/setup.sh"
kovalt_install_missing
kovalt_install_missing clang libclang-rt-14-dev
build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVALT_FUZZ=ON
fi
cmake --build "$build" --parallel "$(nproc)" --target "${target}_fuzz"
# fuzz_corpora.txt: "name=folder;name=folder;..."; the target's own entry, matched whole.
corpus_src=$(tr ';' '\n' <"$build/fuzz_corpora.txt" | awk -F= -v t="$target" '$1 == t { print substr($0, length(t) + 2); exit }')
mkdir -p "$build/corpus/$target" "$build/findings"
[ -n "$corpus_src" ] && cp -rn "$corpus_src"/. "$build/corpus/$target/" 2>/dev/null || true
bin=$(find "$build" -name "${target}_fuzz" -type f -perm -u+x | head -n 1)
cd "$build"
export QT_QPA_PLATFORM=offscreen KOVALT_FORBID_DIALOGS=1
# The readers' files are written with fsync: in memory the targets run twenty times faster.
[ -d /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"
"$bin" -max_total_time="$seconds" -artifact_prefix="$build/findings/${target}-" -print_final_stats=1 \
  "$build/corpus/$target"
