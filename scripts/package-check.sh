#!/usr/bin/env bash
# Builds Quendra's Debian package with CPack, checks it with lintian (no error, no warning) and its
# metadata files, installs it with apt on this machine and checks what the desktop sees of it: the
# lesson files' MIME type and the program that opens them, and the manual pages. Then it starts the
# installed program on a private X server for a smoke test: the window shows with its title, layout
# and colours, and Alt+S ("&Saír") ends it with status 0. A package that was not installed before is
# removed again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUENDRA_BUILD_DIR:-build}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The smoke test's driver is one of the end-to-end tests, so the build has its tests switched on
# whatever configured it before.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake -S . -B "$build" -DQUENDRA_GUI=ON -DQUENDRA_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target quendra quendra-eval quendra-map e2e_window_tests

rm -f "$build"/quendra_*.deb
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/quendra_*.deb)"
echo "package-check: $deb"
dpkg-deb --field "$deb" Package Version Depends Installed-Size
lintian --fail-on error,warning "$deb"
echo "package-check: lintian reports no error and no warning"

# The desktop entry and the AppStream file, as they are in the package.
contents="$(mktemp -d)"
installed_before=no
cleanup() {
  rm -rf "$contents"
  if [ "$installed_before" = no ] && dpkg-query -W -f='${Status}' quendra 2>/dev/null |
    grep -q "install ok installed"; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q quendra >/dev/null
  fi
}
trap cleanup EXIT
dpkg-deb --extract "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml

if dpkg-query -W -f='${Status}' quendra 2>/dev/null | grep -q "install ok installed"; then
  installed_before=yes
fi
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "$(realpath "$deb")"
for f in /usr/bin/quendra /usr/bin/quendra-eval /usr/bin/quendra-map /usr/share/applications/org.quendra.Quendra.desktop \
  /usr/share/icons/hicolor/scalable/apps/org.quendra.Quendra.svg \
  /usr/share/metainfo/org.quendra.Quendra.metainfo.xml /usr/share/mime/packages/org.quendra.Quendra.xml \
  /usr/share/man/man1/quendra.1.gz /usr/share/man/man1/quendra-eval.1.gz /usr/share/man/man1/quendra-map.1.gz \
  /usr/share/doc/quendra/copyright /usr/share/doc/quendra/changelog.gz; do
  test -e "$f" || { echo "package-check: $f was not installed" >&2; exit 1; }
done

# A lesson file is of the lessons' type and opens with the program, as the desktop asks it: through
# the generic freedesktop lookup (File::MimeInfo's mimetype, the applications' mimeinfo.cache) and
# through GLib's (as on GNOME). The user's own choices are kept out with an empty home.
lesson_type=application/x-quendra-lesson
printf '# not read: only its name counts here\n' >"$contents/lesson.quendra"
query() {
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_CURRENT_DESKTOP="$desktop" XDG_CONFIG_HOME="$contents/config" \
    XDG_DATA_HOME="$contents/data" xdg-mime query "$@"
}
for desktop in "" GNOME; do
  type="$(query filetype "$contents/lesson.quendra")"
  [ "$type" = "$lesson_type" ] ||
    { echo "package-check: xdg-mime (${desktop:-generic}) says a lesson file is '$type'" >&2; exit 1; }
  handler="$(query default "$lesson_type")"
  [ "$handler" = org.quendra.Quendra.desktop ] ||
    { echo "package-check: xdg-mime (${desktop:-generic}) opens lessons with '$handler'" >&2; exit 1; }
done
echo "package-check: *.quendra is $lesson_type and opens with org.quendra.Quendra.desktop"

# The manual pages, as man shows them.
for program in quendra quendra-eval quendra-map; do
  page="$(MANWIDTH=80 man -P cat "$program" 2>&1)" ||
    { echo "package-check: man $program failed: $page" >&2; exit 1; }
  grep -q "^ *$program - " <<<"$page" ||
    { echo "package-check: man $program does not show its page:" >&2; echo "$page" >&2; exit 1; }
done
echo "package-check: man shows the pages of quendra, quendra-eval and quendra-map"

# The logistic map at 3.83 settles on its cycle of period 3.
period="$(/usr/bin/quendra-map period --param R=3.83 'R*X*(1-X)' 0.4)"
[ "$period" = 3 ] || { echo "package-check: quendra-map gave period '$period', not 3" >&2; exit 1; }

QUENDRA_PROGRAM=/usr/bin/quendra "$build/bin/e2e_window_tests" \
  --gtest_filter='Window.OpensWithItsTitlePlaceLayoutAndColoursAndEndsOnAltS'
echo "package-check: the installed program starts and ends; installed size $(dpkg-query -W -f='${Installed-Size}' quendra) KiB"
