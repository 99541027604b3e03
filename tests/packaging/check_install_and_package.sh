#!/usr/bin/env bash
# Installs the program into a scratch prefix and checks the tree, then builds
# the Debian package, checks its files and dependencies, unpacks it into a
# scratch root and starts the program from there.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The lesson file type in an installed tree: the MIME package compiles with
# update-mime-database into *.zorvel, a Danish comment and the program's icon;
# the desktop entry opens such a file and the metainfo declares it.
check_file_type() {
  local share="$1/share" where="$2"
  local package="$share/mime/packages/dk.zorvel.Zorvel.xml"
  local desktop="$share/applications/dk.zorvel.Zorvel.desktop"
  local metainfo="$share/metainfo/dk.zorvel.Zorvel.metainfo.xml"
  [[ -f "$package" ]] || fail "$where: no MIME package"
  xmllint --noout "$package" || fail "$where: the MIME package is not well-formed XML"
  local db="$work/types-$where/mime"
  mkdir -p "$db/packages"
  cp "$package" "$db/packages/"
  # A scratch data folder of its own, so nothing but the package's own
  # complaints is printed.
  XDG_DATA_HOME="$work/types-$where" XDG_DATA_DIRS="$work/types-$where" \
    update-mime-database "$db" >"$work/mime-$where.log" 2>&1 || fail "$where: update-mime-database: $(cat "$work/mime-$where.log")"
  [[ ! -s "$work/mime-$where.log" ]] || fail "$where: update-mime-database complains: $(cat "$work/mime-$where.log")"
  grep -qx '[0-9]*:application/x-zorvel:\*\.zorvel' "$db/globs2" || fail "$where: *.zorvel is not application/x-zorvel"
  local comment
  comment="$(xmllint --xpath 'string(/*[local-name()="mime-type"]/*[local-name()="comment"][not(@xml:lang)])' \
             "$db/application/x-zorvel.xml")"
  [[ "$comment" == "Zorvel-lektion" ]] || fail "$where: the file type's comment is '$comment'"
  grep -qx 'application/x-zorvel:dk.zorvel.Zorvel' "$db/icons" || fail "$where: the file type has not the program's icon"
  [[ -e "$share/icons/hicolor/256x256/apps/dk.zorvel.Zorvel.png" ]] || fail "$where: the file type's icon is not installed"

  desktop-file-validate "$desktop" || fail "$where: desktop entry"
  grep -qx 'MimeType=application/x-zorvel;' "$desktop" || fail "$where: the desktop entry does not open lesson files"
  grep -Eqx 'Exec=zorvel %f' "$desktop" || fail "$where: the desktop entry does not pass the file: $(grep '^Exec=' "$desktop")"
  local types
  types="$(xmllint --xpath '//provides/mediatype/text()' "$metainfo" 2>/dev/null || true)"
  [[ "$types" == "application/x-zorvel" ]] || fail "$where: the metainfo declares media types '$types'"
}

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
check_file_type "$work/prefix" installed
[[ "$("$work/prefix/bin/zorvel" --version)" == "Zorvel 123, Version 270708" ]] || fail "installed --version"

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb)"
[[ -f "$deb" ]] || fail "no package"
depends="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libjpeg62-turbo libxlsxwriter4 libc6 libstdc++6 \
         qt6-qpa-plugins fonts-liberation; do
  grep -q "\b$p\b" <<<"$depends" || fail "package does not depend on $p: $depends"
done
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/zorvel ./usr/share/applications/dk.zorvel.Zorvel.desktop \
         ./usr/share/metainfo/dk.zorvel.Zorvel.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/dk.zorvel.Zorvel.png \
         ./usr/share/mime/packages/dk.zorvel.Zorvel.xml; do
  grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done

dpkg -x "$deb" "$work/root"
check_file_type "$work/root/usr" packaged
[[ "$("$work/root/usr/bin/zorvel" --version)" == "Zorvel 123, Version 270708" ]] || fail "packaged --version"
# Started for real (offscreen), it keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$work/root/usr/bin/zorvel" >/dev/null 2>&1
code=$?
set -e
[[ $code -eq 124 ]] || fail "the installed program ended by itself with $code"
echo "install and package: all checks passed ($(basename "$deb"))"
