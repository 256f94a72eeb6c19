#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted by the project's
# .clang-format, all files in one run of clang-format. With --fix, formats
# them.
#
#   tools/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

# The clang-format major version the tree is formatted with (Debian
# bookworm's clang-format). Other versions lay out some code differently, so
# they can neither check the tree nor format it.
format_major=14

command -v clang-format >/dev/null 2>&1 || {
    echo "check-format: clang-format is missing (apt-get install clang-format)" >&2
    exit 2
}
version="$(clang-format --version 2>/dev/null || true)"
major="$(sed -nE 's/.*clang-format version ([0-9]+)\..*/\1/p' <<<"$version" | head -n 1)"
if [ "$major" != "$format_major" ]; then
    echo "check-format: the installed clang-format is version ${major:-unknown}" \
        "(\"${version:-no version}\"), but the tree is formatted with clang-format" \
        "$format_major. Another version lays out some code differently, so its verdict on" \
        "the files says nothing about their format, and --fix would change files that" \
        "are right. Install clang-format $format_major (Debian bookworm's clang-format)" \
        "to check or format the files." >&2
    exit 2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t listed < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t listed < <(find . -path ./build -prune -o -path './build-*' -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
files=()
for f in "${listed[@]}"; do
    [ -f "$f" ] && files+=("$f") # not a file deleted from the work tree
done
[ ${#files[@]} -gt 0 ] || {
    echo "check-format: no C++ files found" >&2
    exit 2
}

# One clang-format for all the files (xargs starts another only should the
# list outgrow one command line).
if [ "${1:-}" = --fix ]; then
    printf '%s\0' "${files[@]}" | xargs -0 clang-format -i
    exit 0
fi
if report="$(printf '%s\0' "${files[@]}" | xargs -0 clang-format --dry-run --Werror 2>&1)"; then
    echo "check-format: ${#files[@]} files formatted"
    exit 0
fi
# clang-format names each place it would change as "file:line:column: error: code
# should be clang-formatted"; anything else is a failure of its own.
mapfile -t unformatted < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
if [ ${#unformatted[@]} -eq 0 ]; then
    echo "check-format: clang-format failed:" >&2
    printf '%s\n' "$report" >&2
    exit 2
fi
echo "check-format: ${#unformatted[@]} file(s) not formatted by .clang-format:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "run tools/check-format.sh --fix" >&2
exit 1
