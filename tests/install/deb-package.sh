#!/usr/bin/env bash
# Packs the built tree with cpack and checks the Debian package from outside:
# its runtime dependencies, every file under /usr in one program folder with
# links in bin, the desktop files, the scripts that keep the profile folder,
# and the packed (stripped) program starting from the unpacked tree.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/start-program.sh"

cpack --config "$ORBITSCAN_BUILD_DIR/CPackConfig.cmake" -G DEB -B "$TMPDIR/deb" >/dev/null
debs=("$TMPDIR"/deb/orbitscan_*_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single orbitscan package: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libserialport0 libx11-6 \
    "fonts-liberation2 | fonts-dejavu-core" qt6-translations-l10n; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for path in ORBITSCN libDaq.so libScrprobe.so benchsim reset.com interfa.exe detector.dat \
    Ant_Typ.Txt AAHelp0.HLP AAHelp1.HLP AAHelp2.HLP AAHelpI.HLP AAHelpP.HLP; do
    grep -qx "./usr/lib/orbitscan/$path" <<<"$contents" || fail "$path missing from the package"
done
for program in ORBITSCN benchsim $ORBITSCAN_COMPANION; do
    grep -qx "./usr/bin/$program -> ../lib/orbitscan/$program" <<<"$contents" ||
        fail "no link usr/bin/$program in the package"
done
for path in applications/com.korwave.orbitscan.desktop \
    icons/hicolor/scalable/apps/com.korwave.orbitscan.svg \
    mime/packages/com.korwave.orbitscan.xml metainfo/com.korwave.orbitscan.metainfo.xml; do
    grep -qx "./usr/share/$path" <<<"$contents" || fail "$path missing from the package"
done
outside=$(grep -v '^\./usr/' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

control=$TMPDIR/control
dpkg-deb --control "$deb" "$control"
[ -x "$control/postinst" ] && [ -x "$control/postrm" ] || fail "package scripts missing"
grep -q 'install -d -m 0777 /var/lib/orbitscan' "$control/postinst" ||
    fail "postinst does not make the profile folder every user may write"

tree=$TMPDIR/tree
dpkg-deb --extract "$deb" "$tree"
start_program "$tree/usr/bin/ORBITSCN" "the packed program"
kill "$pid"
wait "$pid" || true
echo "package $(basename "$deb") checked"
