#!/usr/bin/env bash
# Lays out every C++ source and header that git tracks with the project's formatter:
# Debian's clang-format of the major version pinned below, with .clang-format at the top.
#   scripts/format.sh          rewrite the files the formatter would change
#   scripts/format.sh --check  change nothing; list those files and fail if there are any
# The check looks only at what the formatter would change, so it never fails on anything else.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "format: $formatter is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

mode=fix
if [ "${1:-}" = "--check" ]; then mode=check; fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
changed=()
for f in "${files[@]}"; do
  if ! "$formatter" --style=file "$f" | cmp -s - "$f"; then changed+=("$f"); fi
done

if [ ${#changed[@]} -eq 0 ]; then
  exit 0
fi
if [ "$mode" = check ]; then
  echo "format: ${#changed[@]} file(s) are not laid out as $formatter would (run scripts/format.sh):" >&2
  printf '  %s\n' "${changed[@]}" >&2
  exit 1
fi
"$formatter" --style=file -i "${changed[@]}"
echo "format: laid out ${#changed[@]} file(s)"
