#!/bin/sh
# Makes the Debian package of a build, unpacks it into a scratch root as dpkg
# would install it, checks what it holds, and plays the installed game from
# there: headless, and by its desktop entry's command in a window on a
# virtual X server. Nothing outside the scratch folder is touched.
#   sh install_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
id=io.github.sneakout.Sneakout
scratch=$(mktemp -d)
# The games played here keep their options in the scratch folder, never the real one.
export XDG_CONFIG_HOME="$scratch/config"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack did not make the package"; }
deb=$scratch/out/sneakout_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb among: $(ls "$scratch/out")"

[ "$(dpkg-deb -f "$deb" Package)" = sneakout ] || fail "the package is not named sneakout"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libepoxy libopenal libsndfile libgl1 libegl1; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" >"$scratch/contents"
for file in ./usr/bin/sneakout ./usr/lib/sneakout/libsneakout-desktop.so \
    ./usr/share/sneakout/assets/scenes/build.json \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/icons/hicolor/16x16/apps/$id.png \
    ./usr/share/doc/sneakout/copyright ./usr/share/doc/sneakout/LICENSE \
    ./usr/share/doc/sneakout/LICENSE.DejaVu; do
    grep -q " $file\$" "$scratch/contents" || fail "the package lacks $file"
done
grep -q ' ./usr/share/sneakout/navmesh/[0-9a-f]*\.bin$' "$scratch/contents" ||
    fail "the package lacks the scenes' navigation meshes"
! grep -E '\.py$|__pycache__' "$scratch/contents" || fail "the package holds the asset scripts"
! grep -v ' root/root ' "$scratch/contents" || fail "files not owned by root"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
! readelf -S "$root/usr/bin/sneakout" | grep -q '\.symtab' || fail "the installed game is not stripped"
# A headless run maps no window or sound library: the game's own library links them.
! readelf -d "$root/usr/bin/sneakout" | grep -E 'NEEDED.*(SDL2|libX11|libGL|libEGL|openal|sndfile)' ||
    fail "the installed game links a window or sound library itself"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" ||
    { cat "$scratch/appstream.log" >&2; fail "the metainfo does not validate"; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not name release $version"

[ "$("$root/usr/bin/sneakout" --version)" = "sneakout $version" ] ||
    fail "the installed game's --version is not sneakout $version"

# The installed game finds its assets under the root's share/, nothing else.
unset SNEAKOUT_ASSETS
"$root/usr/bin/sneakout" --headless --seconds 1 --data-dir "$scratch/headless" >"$scratch/headless.log" 2>&1 ||
    { cat "$scratch/headless.log" >&2; fail "the installed game did not play headless"; }
grep -q '^I run ended in Title after 1.0 s' "$scratch/headless.log" ||
    { cat "$scratch/headless.log" >&2; fail "the headless run did not end as it should"; }

# The desktop entry's command, its field codes dropped, run as a launcher would.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop" | sed 's/ *%[fFuUick]//g')
PATH=$root/usr/bin:$PATH SDL_VIDEODRIVER= LSAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s '-screen 0 1280x720x24' $command --seconds 1 --data-dir "$scratch/window" \
    >"$scratch/window.log" 2>&1 ||
    { cat "$scratch/window.log" >&2; fail "the desktop entry's command did not play"; }
grep -q '^I run ended in Title after 1.0 s' "$scratch/window.log" ||
    { cat "$scratch/window.log" >&2; fail "the window's run did not end as it should"; }
! grep "window's icon" "$scratch/window.log" || fail "the window found no icon in the install"
echo "sneakout_${version}_amd64.deb installs and plays"
