#!/usr/bin/env bash
# install-tree.sh <mime_type_of>
# Installs the build into a fresh prefix and meets it as a user would: every
# file of the program folder in place, the links in bin, the installed program
# started through its link finding its libraries beside itself, the simulated
# bench and the companion (when built) run from bin, the desktop entry and
# AppStream metadata accepted by their validators, and antenna files
# recognised by the shared MIME database by content and by name.
set -euo pipefail
mime_type_of=$1
prefix=$TMPDIR/prefix
folder=$prefix/lib/orbitscan
fixtures=$ORBITSCAN_SOURCE_DIR/tests/fixtures/antenna
app_id=com.korwave.orbitscan
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/start-program.sh"

cmake --install "$ORBITSCAN_BUILD_DIR" --prefix "$prefix" >/dev/null

for file in ORBITSCN libDaq.so libScrprobe.so benchsim reset.com interfa.exe detector.dat \
    Ant_Typ.Txt AAHelp0.HLP AAHelp1.HLP AAHelp2.HLP AAHelpI.HLP AAHelpP.HLP; do
    [ -f "$folder/$file" ] || fail "$file missing from the program folder"
done
programs="ORBITSCN benchsim $ORBITSCAN_COMPANION"
for program in $programs; do
    [ "$(readlink "$prefix/bin/$program")" = "../lib/orbitscan/$program" ] ||
        fail "bin/$program is not a link into the program folder"
done
[ "$(ls "$prefix/bin" | sort | xargs)" = "$(echo $programs | xargs -n1 | sort | xargs)" ] ||
    fail "bin holds more than the program links: $(ls "$prefix/bin" | xargs)"

# The program, started through its link, runs and maps the instrument link
# library of the program folder, not the one of the build.
start_program "$prefix/bin/ORBITSCN" "the installed program"
grep -q " $folder/libDaq.so\$" "/proc/$pid/maps" || fail "the program did not load $folder/libDaq.so"
kill "$pid"
wait "$pid" || true

"$prefix/bin/benchsim" --write-calibration "$TMPDIR/detector.dat"
cmp -s "$TMPDIR/detector.dat" "$folder/detector.dat" ||
    fail "the installed calibration differs from the simulated bench's"
if [ -n "$ORBITSCAN_COMPANION" ]; then
    "$prefix/bin/$ORBITSCAN_COMPANION" info "$fixtures/known-1.2.ant" >/dev/null ||
        fail "the installed companion failed on an antenna file"
fi

desktop=$prefix/share/applications/$app_id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
grep -qx 'Exec=ORBITSCN %f' "$desktop" || fail "the desktop entry does not start ORBITSCN with a file"
grep -qx 'MimeType=application/x-orbitscan-antenna;' "$desktop" ||
    fail "the desktop entry does not open antenna files"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml")"

# Antenna files of the three layouts under names that tell nothing, a text
# file named .ant, a text export opening with the same heading (no length in
# front of it) and some other text.
export XDG_DATA_HOME="$TMPDIR/no-data" XDG_DATA_DIRS="$prefix/share:/usr/share"
update-mime-database "$prefix/share/mime"
samples=$TMPDIR/samples
mkdir "$samples"
cp "$fixtures/known-1.2.ant" "$samples/current"
cp "$fixtures/old-1.0.ant" "$samples/older"
cp "$fixtures/old-0.5.ant" "$samples/oldest"
echo "notes" >"$samples/notes.ant"
printf 'Kor-Wave ORBITSCAN File 1.2\r\nHorn\r\n' >"$samples/export"
printf 'Some other data\n' >"$samples/other"
expected="application/x-orbitscan-antenna
application/x-orbitscan-antenna
application/x-orbitscan-antenna
application/x-orbitscan-antenna
text/plain
text/plain"
found=$("$mime_type_of" "$samples/current" "$samples/older" "$samples/oldest" "$samples/notes.ant" \
    "$samples/export" "$samples/other")
[ "$found" = "$expected" ] || fail "file types:
$found
expected:
$expected"
echo "installed tree in $prefix checked"
