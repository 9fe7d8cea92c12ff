#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it without
# installing it: its file list and dependencies, then, unpacked into a
# temporary root, its post-install step and the program started through the
# links of bin/, each without a display and with a data home of its own.
#   check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
}
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

# --- file list --------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$work/list"
expected=(
  "./usr/lib/zant-help/zanthelp"
  "./usr/lib/zant-help/zanthelp-engine.so"
  "./usr/lib/zant-help/Pictures/animdots.gif"
  "./usr/lib/zant-help/ZANT Docs/000 ZANT Help.htm"
  "./usr/bin/zanthelp -> ../lib/zant-help/zanthelp"
  "./usr/bin/zanthelpfv -> ../lib/zant-help/zanthelp"
  "./usr/share/applications/zanthelp.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/zanthelp.svg"
  "./usr/share/man/man1/zanthelp.1.gz"
  "./usr/share/man/man1/zanthelpfv.1.gz -> zanthelp.1.gz"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/zanthelp.png")
done
for entry in "${expected[@]}"; do
  grep -qxF "$entry" "$work/list" || fail "the package lacks $entry"
done
# The whole collection, file for file, and nothing outside the program
# folder and the freedesktop places.
sample_files=$(cd "$(dirname "$0")/../../samples" && find "ZANT Docs" -type f | wc -l)
packed_files=$(grep -c '^\./usr/lib/zant-help/ZANT Docs/.*[^/]$' "$work/list" || true)
[[ $packed_files -eq $sample_files ]] ||
  fail "the package holds $packed_files files of the collection, the samples $sample_files"
places='^\./(usr/(bin|lib/zant-help|share/(applications|metainfo|icons/hicolor|man/man1))/|(usr/(lib/|share/(icons/|man/)?)?)?$)'
if grep -qvE "$places" "$work/list"; then
  fail "files outside the expected places: $(grep -vE "$places" "$work/list" | head -3)"
fi

# --- control data -------------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6webenginewidgets6 libqt6widgets6 libqt6svg6 libc6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib (dpkg-shlibdeps)"
done
dpkg-deb -e "$deb" "$work/control"
[[ -x $work/control/postinst ]] || fail "no executable postinst"

# --- unpacked --------------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
folder=$(realpath "$root/usr/lib/zant-help")
main="$folder/ZANT Docs/000 ZANT Help.htm"

headless() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QTWEBENGINE_DISABLE_SANDBOX=1 "$@"
}

# The post-install step, as dpkg runs it with an other root: it builds the
# collection's directory pages and ends well.
status=0
DPKG_ROOT="$root" headless sh "$work/control/postinst" configure >"$work/postinst.log" 2>&1 ||
  status=$?
sed 's/^/  postinst: /' "$work/postinst.log"
[[ $status -eq 0 ]] || fail "postinst ended with status $status"
grep -q "ended with status" "$work/postinst.log" && fail "the post-install build failed"
grep -q "Last Built on" "$main" || fail "the post-install step did not build the main page"

# A build that fails (here: no program at all) is reported and does not fail
# the installation.
status=0
DPKG_ROOT="$work/empty" headless sh "$work/control/postinst" configure >"$work/postinst.log" 2>&1 ||
  status=$?
[[ $status -eq 0 ]] || fail "postinst failed the installation with status $status"
grep -q "ended with status" "$work/postinst.log" || fail "postinst did not report the failed build"

# Each link keeps its own name, which picks the product, and leads the program
# to its real folder: the data folder is named after both.
tag=${folder/:/\$}
tag=${tag//\//\~}
for case in "zanthelp VDX" "zanthelpfv FV"; do
  read -r name product <<<"$case"
  data="$work/data-$name"
  mkdir -p "$data"
  status=0
  XDG_DATA_HOME="$data" headless "$root/usr/bin/$name" -rebuild >"$work/$name.log" 2>&1 ||
    status=$?
  if [[ $status -ne 0 ]]; then
    sed 's/^/  /' "$work/$name.log"
    fail "$name -rebuild ended with status $status"
  fi
  settings="$data/ZANT/$name/$tag/~ZANTOptions.ini"
  if [[ ! -f $settings ]]; then
    fail "$name wrote no settings at $settings"
  elif ! grep -q "^PRODUCT=$product"$'\r'"\$" "$settings"; then
    fail "$name did not choose $product"
  fi
done

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
