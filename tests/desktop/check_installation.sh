#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a user would with `cmake --install`, and checks
# what the desktop reads there with the desktop's own tools: the desktop entries, the AppStream
# metadata, the file type, the icons and the manual pages; and that the installed program runs.
#   check_installation.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A space in the prefix: the entries must quote the paths they name.
prefix="$scratch/prefix with space"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

shopt -s nullglob
entries=("$prefix"/share/applications/*.desktop "$prefix"/share/applications/*/*.desktop)
(( ${#entries[@]} == 4 )) || fail "expected the main entry and three in the menu folder, found ${#entries[@]}"
for entry in "${entries[@]}"; do
    desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
done
main="$prefix/share/applications/example.tarvo.Hexora.desktop"
grep -qx "Exec=\"$prefix/bin/hexora\" %F" "$main" || fail "the main entry does not start the installed program"
grep -qx 'MimeType=application/x-hexora-txg;text/plain;' "$main" || fail "the main entry does not open documents"

appstreamcli validate --no-net --explain "$prefix"/share/metainfo/example.tarvo.Hexora.metainfo.xml \
    || fail "appstreamcli validate"

# The file type as the desktop will know it: *.txg is an enciphered document.
cp -r "$prefix/share/mime" "$scratch/mime"
update-mime-database "$scratch/mime" 2>/dev/null
grep -q '^50:application/x-hexora-txg:\*\.txg$' "$scratch/mime/globs2" || fail "*.txg is not application/x-hexora-txg"

for size in 16 22 24 32 48 64 96 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/example.tarvo.Hexora.png"
    [[ -f "$icon" ]] || fail "no icon of $size pixels"
    [[ $(file -b "$icon") == "PNG image data, $size x $size, 8-bit/color RGBA, non-interlaced" ]] \
        || fail "icon of $size pixels: $(file -b "$icon")"
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/example.tarvo.Hexora.svg" || fail "the scalable icon"

for page in hexora hexora-txg hexora-uninstall; do
    file="$prefix/share/man/man1/$page.1.gz"
    [[ -f "$file" ]] || fail "no manual page $page(1)"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "man -l $page: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file" | grep -q "^JMÉNO" || fail "man -l $page shows no page"
done

[[ -s "$prefix/share/doc/hexora/CtiMne.txt" ]] || fail "no read-me"
[[ -s "$prefix/share/doc/hexora/napoveda/index.html" ]] || fail "no user guide"

[[ $("$prefix/bin/hexora" --version) == "Hexora, verze 2.1" ]] || fail "the installed program does not run"
"$prefix/bin/hexora-txg" --help >/dev/null || fail "the installed hexora-txg does not run"
echo "installation checked"
