#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as
# .clang-format says (clang-format-14). Lists the files that are not and
# fails; `clang-format-14 -i <file>` lays one out.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
                         -print | sed 's|^\./||' | sort)
fi
unformatted=()
for f in "${files[@]}"; do
  clang-format-14 --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if ((${#unformatted[@]})); then
  echo "Not laid out as .clang-format says (clang-format-14 -i <file> mends it):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "Format: ${#files[@]} files as .clang-format says."
