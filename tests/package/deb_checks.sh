#!/usr/bin/env bash
# deb_checks.sh CHECK DEB VERSION: one check of the Debian package, on its control
# fields or on its files unpacked into a temporary root.
set -euo pipefail

check=$1 deb=$2 version=$3
[ -f "$deb" ] || { echo "no package $deb: run make package first" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb -f "$deb" "$1"; }

case $check in
  control)
    [ "$(field Package)" = callforms ] || fail "Package is $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
    # Computed from the binary, so it names GTK 3's runtime library.
    depends=$(field Depends)
    # Debian 13 renamed it libgtk-3-0t64 in its move to a 64-bit time_t.
    grep -Eq '(^|, )libgtk-3-0(t64)?( |,|$)' <<<"$depends" || fail "Depends lacks libgtk-3-0: $depends"
    [ -n "$(field Maintainer)" ] || fail "no Maintainer"
    [ -n "$(field Section)" ] || fail "no Section"
    [ -n "$(field Description)" ] || fail "no Description"
    ;;
  files)
    expected="./usr/bin/callforms
./usr/share/applications/callforms.desktop
./usr/share/doc/callforms/changelog.gz
./usr/share/doc/callforms/copyright
./usr/share/icons/hicolor/128x128/apps/callforms.png
./usr/share/icons/hicolor/256x256/apps/callforms.png
./usr/share/icons/hicolor/32x32/apps/callforms.png
./usr/share/icons/hicolor/48x48/apps/callforms.png
./usr/share/icons/hicolor/64x64/apps/callforms.png
./usr/share/man/man1/callforms.1.gz
./usr/share/metainfo/callforms.metainfo.xml"
    actual=$(cd "$root" && find . -type f | sort)
    [ "$actual" = "$expected" ] || fail "files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"
    for size in 32 48 64 128 256; do
      icon=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/callforms.png")
      [[ $icon == "PNG image data, $size x $size"* ]] || fail "the ${size}x$size icon is $icon"
    done
    latest=$(gzip -dc "$root/usr/share/doc/callforms/changelog.gz" | sed -n 1p)
    [[ $latest == "callforms ($version) "* ]] || fail "the changelog's first entry is $latest"
    # The installed program tells its version without a display.
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/callforms" --version) ||
      fail "callforms --version failed"
    [ "$answer" = "callforms $version" ] || fail "callforms --version says: $answer"
    ;;
  desktop)
    entry=$root/usr/share/applications/callforms.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate"
    grep -qx 'Exec=callforms' "$entry" || fail "Exec is not callforms"
    grep -qx 'Icon=callforms' "$entry" || fail "Icon is not callforms"
    ;;
  metainfo)
    info=$root/usr/share/metainfo/callforms.metainfo.xml
    appstreamcli validate --no-net "$info" || fail "appstreamcli validate"
    grep -qF "<release version=\"$version\"" "$info" || fail "the release is not $version"
    grep -qF '<launchable type="desktop-id">callforms.desktop</launchable>' "$info" ||
      fail "the launchable is not callforms.desktop"
    # The icon it names is the desktop file's, at the largest size the package has.
    named=$(grep -o '<icon type="stock" width="[0-9]*" height="[0-9]*">[^<]*</icon>' "$info" || true)
    [ "$named" = '<icon type="stock" width="256" height="256">callforms</icon>' ] ||
      fail "the metainfo's icon is ${named:-missing}, not callforms at 256 x 256"
    largest=$(cd "$root/usr/share/icons/hicolor" && ls -d *x*/apps/callforms.png | sort -n | tail -n1)
    [ "$largest" = 256x256/apps/callforms.png ] || fail "the largest icon is $largest"
    ;;
  copyright)
    copyright=$root/usr/share/doc/callforms/copyright
    # The JSON library is compiled in: its own stanza, with its holder and licence.
    stanza=$(awk '/^Files: nlohmann\/\*$/,/^$/' "$copyright")
    grep -qF 'Niels Lohmann' <<<"$stanza" || fail "the copyright file lacks the JSON library's holder"
    grep -qx 'License: MIT' <<<"$stanza" || fail "the JSON library's stanza names no MIT licence"
    grep -qF 'nlohmann-json3-dev' <<<"$stanza" || fail "the JSON library's stanza names no source"
    licence=$(grep -A1 -x 'License: MIT' "$copyright" || true)
    grep -qF 'Permission is hereby granted' <<<"$licence" ||
      fail "the copyright file lacks the MIT licence's text"
    # The file says the C++ runtime is the system's, so no notice of it is owed here.
    dynamic=$(readelf -dW "$root/usr/bin/callforms")
    for runtime in libstdc++.so.6 libgcc_s.so.1; do
      grep -qF "[$runtime]" <<<"$dynamic" || fail "the program does not link the system's $runtime"
    done
    ;;
  hardening)
    exe=$root/usr/bin/callforms
    # Read whole first: grep -q ending a pipe early would fail it under pipefail.
    header=$(readelf -hW "$exe") segments=$(readelf -lW "$exe") dynamic=$(readelf -dW "$exe")
    symbols=$(readelf -sW --dyn-syms "$exe") sections=$(readelf -SW "$exe")
    grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" || fail "not PIE"
    grep -q GNU_RELRO <<<"$segments" || fail "no RELRO"
    grep -Eq 'BIND_NOW|FLAGS.*[[:space:]]NOW' <<<"$dynamic" || fail "no BIND_NOW"
    grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
    grep -Eq '__[a-z]+_chk@' <<<"$symbols" || fail "no fortified calls"
    grep -q '\.symtab' <<<"$sections" && fail "not stripped"
    ;;
  *)
    echo "unknown check $check" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "package: $check checks passed"
