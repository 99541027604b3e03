#!/usr/bin/env bash
# Installs the program into a scratch prefix and checks the tree, then builds
# the Debian package, checks its files and dependencies, unpacks it into a
# scratch root and starts the program from there.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/zorvel share/applications/dk.zorvel.Zorvel.desktop share/metainfo/dk.zorvel.Zorvel.metainfo.xml \
         share/icons/hicolor/48x48/apps/dk.zorvel.Zorvel.png share/icons/hicolor/128x128/apps/dk.zorvel.Zorvel.png \
         share/icons/hicolor/256x256/apps/dk.zorvel.Zorvel.png share/icons/hicolor/scalable/apps/dk.zorvel.Zorvel.svg \
         share/doc/zorvel/Zorvel123.html; do
  [[ -e "$work/prefix/$f" ]] || fail "not installed: $f"
done
for size in 48 128 256; do
  file "$work/prefix/share/icons/hicolor/${size}x${size}/apps/dk.zorvel.Zorvel.png" | grep -q "$size x $size" \
    || fail "icon of ${size}x${size} has another size"
done
desktop-file-validate "$work/prefix/share/applications/dk.zorvel.Zorvel.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/prefix/share/metainfo/dk.zorvel.Zorvel.metainfo.xml" >/dev/null || fail "metainfo"
[[ "$("$work/prefix/bin/zorvel" --version)" == "Zorvel 123, Version 270708" ]] || fail "installed --version"

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb)"
[[ -f "$deb" ]] || fail "no package"
depends="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 libstdc++6 \
         qt6-qpa-plugins fonts-liberation; do
  grep -q "\b$p\b" <<<"$depends" || fail "package does not depend on $p: $depends"
done
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/zorvel ./usr/share/applications/dk.zorvel.Zorvel.desktop \
         ./usr/share/metainfo/dk.zorvel.Zorvel.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/dk.zorvel.Zorvel.png; do
  grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done

dpkg -x "$deb" "$work/root"
[[ "$("$work/root/usr/bin/zorvel" --version)" == "Zorvel 123, Version 270708" ]] || fail "packaged --version"
# Started for real (offscreen), it keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$work/root/usr/bin/zorvel" >/dev/null 2>&1
code=$?
set -e
[[ $code -eq 124 ]] || fail "the installed program ended by itself with $code"
echo "install and package: all checks passed ($(basename "$deb"))"
