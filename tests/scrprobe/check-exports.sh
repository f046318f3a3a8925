#!/usr/bin/env bash
# check-exports.sh <shared library> <symbol>...
# Passes when the library's defined dynamic symbols are exactly the given
# functions, apart from the linker's own section markers.
set -eu
library=$1
shift
actual=$(nm -D --defined-only "$library" |
    awk '$3 !~ /^(_init|_fini|_edata|_end|__bss_start)$/ { print $2, $3 }' | sort)
expected=$(printf 'T %s\n' "$@" | sort)
if [ "$actual" != "$expected" ]; then
    echo "dynamic symbols of $library differ from the expected exports:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
