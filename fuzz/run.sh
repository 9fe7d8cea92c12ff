#!/usr/bin/env bash
# Runs fuzz targets (fuzz/<target>.cpp) under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
#   bash fuzz/run.sh <target|all> <seconds>    fuzz for that long (each target, with "all");
#                                              inputs that find new paths are kept in
#                                              build-fuzz/fuzz-corpus/<target>/ for the next run
#   bash fuzz/run.sh <target|all> --runs <n>   the corpus files, then n inputs with a fixed
#                                              seed, keeping nothing (the test command)
#   bash fuzz/run.sh --list                    the targets
#
# Builds build-fuzz (clang-14) first, unless ZANT_FUZZ_BUILD names a build
# folder that is ready. An input that fails is saved in
# build-fuzz/fuzz-artifacts/<target>/ and the script says how to replay it;
# a fault mended is kept found by copying that file into fuzz/corpus/<target>/.
# Every run gets a temporary folder of its own (in /dev/shm where there is
# one), removed at its end.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  sed -n '5,10p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

targets() {
  for f in "$repo"/fuzz/*.cpp; do basename "$f" .cpp; done
}

[[ $# -ge 1 ]] || usage
if [[ $1 == --list ]]; then
  targets
  exit 0
fi
target=$1
shift
mode=time
if [[ ${1:-} == --runs ]]; then
  mode=runs
  amount=${2:-}
else
  amount=${1:-}
fi
[[ $amount =~ ^[0-9]+$ ]] || usage
if [[ $target == all ]]; then
  mapfile -t chosen < <(targets)
else
  [[ -f $repo/fuzz/$target.cpp ]] || { echo "No fuzz target '$target'. Targets:" >&2; targets >&2; exit 2; }
  chosen=("$target")
fi

build=${ZANT_FUZZ_BUILD:-}
if [[ -z $build ]]; then
  build=$repo/build-fuzz
  if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_COMPILER=clang++-14 -DZANT_FUZZ=ON -DZANT_GUI=OFF -DZANT_BENCH=OFF >/dev/null
  fi
  cmake --build "$build" --parallel "$(nproc)" --target "${chosen[@]/#/fuzz_}"
fi

# The targets write and remove files for every input: a memory file system
# keeps that off the disk and is several times faster.
scratch=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && scratch=/dev/shm
work=$(mktemp -d "$scratch/zant-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
for t in "${chosen[@]}"; do
  seeds=$repo/fuzz/corpus/$t
  artifacts=$build/fuzz-artifacts/$t
  mkdir -p "$artifacts" "$work/$t/tmp"
  if [[ $mode == runs ]]; then
    learned=$work/$t/learned  # thrown away with the run
    flags=(-runs="$amount" -seed=1)
  else
    learned=$build/fuzz-corpus/$t
    flags=(-max_total_time="$amount" -print_final_stats=1)
  fi
  mkdir -p "$learned"
  echo "== fuzz_$t: ${amount}$([[ $mode == runs ]] && echo " runs" || echo " s")"
  # The first folder takes new inputs; the seeds are only read.
  if ! TMPDIR=$work/$t/tmp "$build/fuzz_$t" "${flags[@]}" -timeout=25 \
       -artifact_prefix="$artifacts/" "$learned" "$seeds"; then
    status=1
    echo "fuzz_$t failed. Replay the saved input with: $build/fuzz_$t <file in $artifacts>" >&2
  fi
done
exit $status
