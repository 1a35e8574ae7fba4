#!/usr/bin/env bash
# Builds Quendra's Debian package with CPack, checks its metadata files, installs it with apt on
# this machine and starts the installed program on a private X server for a smoke test: the window
# shows with its title, layout and colours, and Alt+S ("&Saír") ends it with status 0. A package
# that was not installed before is removed again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUENDRA_BUILD_DIR:-build}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)" --target quendra quendra-eval quendra-map e2e_window_tests

rm -f "$build"/quendra_*.deb
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/quendra_*.deb)"
echo "package-check: $deb"
dpkg-deb --field "$deb" Package Version Depends Installed-Size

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
  /usr/share/metainfo/org.quendra.Quendra.metainfo.xml; do
  test -e "$f" || { echo "package-check: $f was not installed" >&2; exit 1; }
done

# The logistic map at 3.83 settles on its cycle of period 3.
period="$(/usr/bin/quendra-map period --param R=3.83 'R*X*(1-X)' 0.4)"
[ "$period" = 3 ] || { echo "package-check: quendra-map gave period '$period', not 3" >&2; exit 1; }

QUENDRA_PROGRAM=/usr/bin/quendra "$build/bin/e2e_window_tests" \
  --gtest_filter='Window.OpensWithItsTitlePlaceLayoutAndColoursAndEndsOnAltS'
echo "package-check: the installed program starts and ends; installed size $(dpkg-query -W -f='${Installed-Size}' quendra) KiB"
