#!/bin/sh
# Installs the build into a temporary prefix and checks that every file is in place and usable.
#   check_install.sh CMAKE BUILD_DIR VERSION
set -eu
cmake=$1
build=$2
version=$3
id=io.github.lumvex.Lumvex
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lumvex-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT INT TERM
failed=0
fail() {
  echo "install: $*"
  failed=1
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || {
  cat "$prefix/install.log"
  exit 1
}

for file in bin/lumvex bin/lumvex-report \
            share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml \
            share/mime/packages/$id.xml \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png \
            share/man/man1/lumvex.1 \
            share/man/man1/lumvex-report.1; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
for program in lumvex lumvex-report; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

# The PNG pictures are square and of the size their folder names: width and height are the
# big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 48 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || continue
  [ "$(od -An -c -j1 -N3 "$png" | tr -d ' ')" = "PNG" ] || fail "$png is no PNG picture"
  [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png"), not ${size}x${size}"
done

# The installed programs run from the prefix.
out=$("$prefix/bin/lumvex" --version) || fail "lumvex --version failed"
[ "$out" = "lumvex (Lumvex++) $version" ] || fail "lumvex --version printed '$out'"
"$prefix/bin/lumvex" --help | grep -q -- '--custom <FILE>' || fail "lumvex --help lacks --custom"
"$prefix/bin/lumvex-report" --help | grep -q '^Usage: lumvex-report' || fail "lumvex-report --help failed"

# Each manual page names every option its program's --help lists (the man form escapes each '-').
for program in lumvex lumvex-report; do
  page=$prefix/share/man/man1/$program.1
  [ -f "$page" ] || continue
  for option in $("$prefix/bin/$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    [ "$option" = "--help-all" ] && continue
    grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" || fail "$program.1 does not name $option"
  done
done

desktop=$prefix/share/applications/$id.desktop
grep -qx 'Exec=lumvex %f' "$desktop" || fail "the desktop file does not start lumvex %f"
grep -qx "Icon=$id" "$desktop" || fail "the desktop file names another icon"
grep -qx 'MimeType=application/x-lumvex-categorised-statement;' "$desktop" || fail "the desktop file lacks the file type"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name version $version"
grep -q '@' "$prefix/share/man/man1/lumvex.1" && fail "lumvex.1 holds an unreplaced @VARIABLE@"

# The file type is known to the shared MIME database made from the prefix.
if command -v update-mime-database >/dev/null 2>&1; then
  [ -f "$prefix/share/mime/application/x-lumvex-categorised-statement.xml" ] ||
    fail "update-mime-database did not take up the .tvln file type"
  grep -q 'x-lumvex-categorised-statement:\*\.tvln' "$prefix/share/mime/globs" ||
    fail "the MIME database has no *.tvln glob"
else
  fail "update-mime-database is missing (./setup.sh installs shared-mime-info)"
fi

[ $failed -eq 0 ] && echo "install: every file in place under a temporary prefix"
exit $failed
