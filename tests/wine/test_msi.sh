#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI in a fresh Wine prefix, as a school's IT installs it: silently, per machine, into Program
# Files; the three Start-menu shortcuts start the lesson in that folder (the first one is followed
# and the lesson started as it says: its documents are found there); "Apps & features" lists it
# with version and publisher; a newer package replaces it, an older one is refused; uninstalling
# leaves nothing behind; a package rebuilt at the same version replaces it as well.
#   test_msi.sh pritchi.exe SOURCE_DIR TEMPLATE_PREFIX OPENER.exe PACKAGE.msi PACKAGE.wxs VERSION
source "$(dirname "$0")/lib.sh"
MSI=${5:?msi} WXS=${6:?wxs} VERSION=${7:?version}
wine_setup
here=$(cd "$(dirname "$0")" && pwd)
drive_c=$WINEPREFIX/drive_c
dir="$drive_c/Program Files/Pritchi"
# The per-machine Start menu; Wine's installer puts a per-machine package's shortcuts into the
# user's own Start menu instead, so there they are looked for under Wine.
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Притчи"
[ -d "$drive_c/users" ] && user_menu=$(find "$drive_c/users" -maxdepth 1 -mindepth 1 -type d ! -name Public | head -n 1)
user_menu="${user_menu:-}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Притчи"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Everything under C: but the temporary folders, and the registry keys the package may write.
files_now() {
    (cd "$drive_c" && find . -path ./windows/temp -prune -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
}
# The entries of "Apps & features" that name the lesson, as "name|version|publisher" lines.
arp_entries() {
    wine reg export "$uninstall_key" "$(wine_winpath "$WORK/arp.reg")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16LE -t UTF-8 "$WORK/arp.reg" | tr -d '\r' | awk -F'"' '
        /^\[/ { if (name != "") print name "|" version "|" publisher; name = version = publisher = "" }
        $2 == "DisplayName" { name = $4 } $2 == "DisplayVersion" { version = $4 } $2 == "Publisher" { publisher = $4 }
        END { if (name != "") print name "|" version "|" publisher }' | grep '^Притчи|' || true
}
msiexec() { wine msiexec "$@" >>"$WORK/msiexec.log" 2>&1; }

before=$(files_now)
wine reg query 'HKLM\Software\Pritchi' >/dev/null 2>&1 && e2e_fail "the fresh prefix already has the lesson's key"

# --- install, silently ---------------------------------------------------------------------------
msiexec /i "$(wine_winpath "$MSI")" /qn || e2e_fail "msiexec /i /qn failed"
for f in pritchi.exe infmap.doc elres.doc 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp LICENSE.txt; do
    [ -f "$dir/$f" ] || e2e_fail "not installed: Program Files\\Pritchi\\$f"
done
cmp -s "$E2E_BIN" "$dir/pritchi.exe" || e2e_fail "the installed program is not the built one"
[ "$(arp_entries)" = "Притчи|$VERSION|Pritchi lesson developers" ] ||
    e2e_fail "Apps & features shows: \"$(arp_entries)\""

# The shortcuts as Windows reads them: target, working folder, arguments.
check_shortcut() {
    local name=$1 args=$2 lnk="$menu/$1.lnk" fields
    [ -f "$lnk" ] || lnk="$user_menu/$1.lnk"
    [ -f "$lnk" ] || e2e_fail "no Start-menu shortcut \"$name\""
    mapfile -t fields < <(python3 "$here/lnk.py" "$lnk")
    [ "${fields[0],,}" = 'c:\program files\pritchi\pritchi.exe' ] || e2e_fail "\"$name\" starts \"${fields[0]}\""
    local work=${fields[1]%\\}
    [ "${work,,}" = 'c:\program files\pritchi' ] || e2e_fail "\"$name\" works in \"${fields[1]}\""
    [ "${fields[2]}" = "$args" ] || e2e_fail "\"$name\" passes \"${fields[2]}\", not \"$args\""
}
check_shortcut "Притчи" ""
check_shortcut "На весь экран" "--fullscreen"
check_shortcut "Для проектора" "--fullscreen --scale 1.5"
# The package's own table says the same: every shortcut's working folder is the installation folder.
msiinfo export "$MSI" Shortcut >"$WORK/shortcuts.idt" || e2e_fail "msiinfo cannot read the Shortcut table"
[ "$(tail -n +4 "$WORK/shortcuts.idt" | awk -F'\t' '$12 == "INSTALLDIR"' | wc -l)" -eq 3 ] ||
    { cat "$WORK/shortcuts.idt" >&2; e2e_fail "not every shortcut works in INSTALLDIR"; }

# --- the lesson started as its shortcut says: it finds its documents in its working folder ------
main="$menu/Притчи.lnk"
[ -f "$main" ] || main="$user_menu/Притчи.lnk"
mapfile -t lesson < <(python3 "$here/lnk.py" "$main")
WINE_CWD=$(wine_unixpath "${lesson[1]}")
wine_start "${lesson[0]}"
title=$(e2e_wait_window "Компьютерный урок" 60)
e2e_wait_window "Притчи в рисунках" 20 >/dev/null
sleep 1.5
e2e_shot "$WORK/installed.png"
wine_client_origin "$title" 313 113
e2e_click $((CX + 16 + 37)) $((CY + 56 + 12))
t=0
while [ ! -s "$WORK/opened.log" ] && [ "$t" -lt 100 ]; do sleep 0.1; t=$((t + 1)); done
grep -qixF 'C:\Program Files\Pritchi\infmap.doc' "$WORK/opened.log" 2>/dev/null ||
    e2e_fail "the installed lesson asked for \"$(cat "$WORK/opened.log" 2>/dev/null)\""
xdotool windowactivate --sync "$title" 2>/dev/null
e2e_key alt+F4
e2e_wait_exit 20
unset WINE_CWD

# --- a newer package replaces it; an older one is refused --------------------------------------
newer=${VERSION%.*}.$((${VERSION##*.} + 1))
sed "s/Version=\"$VERSION\"/Version=\"$newer\"/" "$WXS" >"$WORK/newer.wxs"
grep -q "Version=\"$newer\"" "$WORK/newer.wxs" || e2e_fail "no version to raise in $WXS"
# Builds $WORK/$1.msi from $WORK/newer.wxs (placed beside the source, whose file names are
# relative to its folder) and installs it silently; $1 names the package in a failure.
install_newer() {
    local name=$1 wxs rc
    wxs="$(dirname "$WXS")/$name-$$.wxs"
    cp "$WORK/newer.wxs" "$wxs"
    "$E2E_SRC/packaging/windows/make-msi.sh" "$WORK/$name.msi" "$wxs" >"$WORK/wixl.log" 2>&1
    rc=$?
    rm -f "$wxs"
    [ "$rc" -eq 0 ] || { cat "$WORK/wixl.log" >&2; e2e_fail "could not build the $name package"; }
    msiexec /i "$(wine_winpath "$WORK/$name.msi")" /qn || e2e_fail "the $name package did not install"
}
install_newer newer
[ "$(arp_entries)" = "Притчи|$newer|Pritchi lesson developers" ] ||
    e2e_fail "after the upgrade Apps & features shows: \"$(arp_entries)\""
[ -f "$dir/pritchi.exe" ] && [ -f "$main" ] || e2e_fail "the upgrade lost the program or its shortcut"
# Built once more at the same version (a new product code): it replaces the installed one too.
install_newer rebuilt
[ "$(arp_entries)" = "Притчи|$newer|Pritchi lesson developers" ] ||
    e2e_fail "after installing the rebuilt package Apps & features shows: \"$(arp_entries)\""
msiexec /i "$(wine_winpath "$MSI")" /qn && e2e_fail "the older package installed over the newer one"
[ "$(arp_entries)" = "Притчи|$newer|Pritchi lesson developers" ] || e2e_fail "the refused downgrade changed the entry"

# --- uninstall, silently: nothing left ----------------------------------------------------------
msiexec /x "$(wine_winpath "$WORK/rebuilt.msi")" /qn || e2e_fail "msiexec /x /qn failed"
[ -e "$dir" ] && e2e_fail "Program Files\\Pritchi is still there: $(ls "$dir")"
[ -e "$menu" ] || [ -e "$user_menu" ] && e2e_fail "the Start-menu folder is still there"
[ -z "$(arp_entries)" ] || e2e_fail "Apps & features still lists: $(arp_entries)"
wine reg query 'HKLM\Software\Pritchi' >/dev/null 2>&1 && e2e_fail "the lesson's registry key is still there"
after=$(files_now)
# (C:\Windows\Installer, the installer's own cache, is every Windows's; Wine makes it at the first
# install. It must be empty again.)
left=$(comm -13 <(echo "$before") <(echo "$after") | grep -vx './windows/Installer')
[ -z "$left" ] || e2e_fail "left behind on C: $left"
echo "PASS"
