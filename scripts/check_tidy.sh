#!/usr/bin/env bash
# Runs clang-tidy (clang-tidy-14, the checks of .clang-tidy) on every C++
# source of the tree that build/compile_commands.json compiles, and on the
# project's headers they include, several files at a time. Prints every
# finding once and fails when there is any.
#
#   bash scripts/check_tidy.sh [jobs]   (default: one per processor)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
db=build/compile_commands.json
tidy=clang-tidy-14
jobs=${1:-$(nproc)}

if ! command -v "$tidy" >/dev/null; then
  echo "check_tidy: $tidy is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [[ ! -f $db ]]; then
  echo "check_tidy: $db is missing; configure the build first (scripts/setup.sh)" >&2
  exit 1
fi

# The sources of the tree, not what the build generates (moc, resources).
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" |
                     grep -vF "$root/build/" | grep -F "$root/" | sort -u)
if ((${#files[@]} == 0)); then
  echo "check_tidy: $db names no source of $root" >&2
  exit 1
fi

# Findings in the project's own headers count, in every folder of the tree
# (a new one too); Qt's, the system's and the generated ones (below the
# build folders) do not.
quoted_root=$(printf '%s' "$root" | sed 's/[][\.*^$()+?{}|]/\\&/g')
folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name 'build*' ! -name '.*' -printf '%f\n' |
          sort | paste -sd'|')
export TIDY_HEADERS="^$quoted_root/($folders)/"
export TIDY_BIN=$tidy
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export TIDY_OUT=$out

tidy_one() {
  local file=$1 extra=()
  # qpdf's JSON.hh does not parse with clang 14 as C++20 (a vector of the
  # class being defined, whose destructor C++20 makes constexpr): the files
  # that include qpdf are read as C++17, the one later feature they use
  # allowed.
  if grep -q '^#include <qpdf/' "$file"; then
    extra=(--extra-arg=-std=c++17 --extra-arg=-Wno-c++20-designator)
  fi
  local log
  log="$TIDY_OUT/$(printf '%s' "$file" | tr '/ ' '__').log"
  if ! "$TIDY_BIN" -p build --quiet --header-filter="$TIDY_HEADERS" \
       --extra-arg=-Wno-unknown-warning-option "${extra[@]}" "$file" >"$log" 2>&1; then
    printf '%s\n' "$file" >>"$TIDY_OUT/failed"
  fi
}
export -f tidy_one

start=$SECONDS
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'tidy_one "$1"' _
took=$((SECONDS - start))

if [[ -s $out/failed ]]; then
  # Each finding once, though every file that includes its header reports it.
  cat "$out"/*.log | grep -E '^[^ ].*: (warning|error): ' | sort -u >&2 || true
  echo "check_tidy: findings in $(sort -u "$out/failed" | wc -l) of ${#files[@]} files" \
       "(run $tidy -p build on one of them for the context)" >&2
  exit 1
fi
echo "check_tidy: ${#files[@]} files clean (${took} s, $jobs at a time)"
