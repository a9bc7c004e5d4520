#!/usr/bin/env bash
# Checks that every C++ file follows .clang-format; with --fix, reformats them.
# Exits non-zero and names the files that differ.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/deps.sh
fix=0
[ "${1:-}" = "--fix" ] && fix=1
bad=()
while IFS= read -r f; do
  if [ $fix -eq 1 ]; then
    clang-format -i "$f"
  elif ! clang-format "$f" | cmp -s - "$f"; then
    bad+=("$f")
  fi
done < <(git ls-files '*.cpp' '*.h')
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not formatted (scripts/style.sh --fix): %s\n' "${bad[@]}" >&2
  exit 1
fi
