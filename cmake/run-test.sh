#!/usr/bin/env bash
# run-test.sh offscreen|xvfb <test executable> [args...]
# Runs one test executable in a private, freshly made set of user folders.
set -eu
platform=$1
shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/orbitscan-test.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/run" "$sandbox/ini" "$sandbox/tmp"
chmod 700 "$sandbox/run"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_RUNTIME_DIR="$sandbox/run"
export ORBITSCAN_INI_DIR="$sandbox/ini"
export TMPDIR="$sandbox/tmp"
export LC_ALL=C.UTF-8
if [ "$platform" = xvfb ]; then
    export QT_QPA_PLATFORM=xcb
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
else
    export QT_QPA_PLATFORM=offscreen
    "$@"
fi
