#!/usr/bin/env bash
# `make work` and `make work-large`: a reference work made from open data, built and opened.
#   bash scripts/work.sh BUILD          FOLDOC, the Jargon File and the world's countries, built
#                                       into BUILD/work (about 17,800 articles)
#   bash scripts/work.sh BUILD large    GCIDE and WordNet besides, built into BUILD/work-large
#                                       (about 335,000 articles), for the scale benchmarks
#   ... --no-open                       made and built, not opened
# The dictionaries come from Debian's dict-* packages and the countries from the npm packages
# world-countries and flag-icons, fetched once into BUILD/work-data and unpacked there as data
# (no package is installed, no script of theirs is run). What is already imported and built is
# reused: the import runs again only when mxcontent or the data changed, the build only after it.
set -euo pipefail

build=${1:-build}
size=${2:-}
open=${3:-}
[ "$size" = --no-open ] && { open=$size; size=; }
bin=$build/bin
data=$build/work-data
if [ "$size" = large ]; then
  name=work-large
  dictionaries=(foldoc jargon gcide wn)
else
  name=work
  dictionaries=(foldoc jargon)
fi
source=$build/$name-source
out=$build/$name

# A Debian package's files, unpacked into data/PACKAGE.
fetch_deb() {
  local package=$1
  [ -d "$data/$package" ] && return
  local scratch
  scratch=$(mktemp -d)
  chmod 755 "$scratch"
  if ! (cd "$scratch" && apt-get download -q "$package" >/dev/null 2>&1); then
    [ "$(id -u)" -eq 0 ] && apt-get update -q >/dev/null
    (cd "$scratch" && apt-get download -q "$package" >/dev/null)
  fi
  dpkg-deb -x "$scratch"/*.deb "$scratch/unpacked"
  mkdir -p "$data"
  mv "$scratch/unpacked" "$data/$package"
  rm -rf "$scratch"
}

# An npm package's files (its tarball, fetched without running anything), in data/npm/PACKAGE.
fetch_npm() {
  local package=$1
  [ -d "$data/npm/$package" ] && return
  local scratch
  scratch=$(mktemp -d)
  (cd "$scratch" && npm pack --ignore-scripts --silent "$package" >/dev/null)
  mkdir -p "$scratch/unpacked" "$data/npm"
  tar -xzf "$scratch"/*.tgz -C "$scratch/unpacked" --strip-components=1 --no-same-owner
  mv "$scratch/unpacked" "$data/npm/$package"
  rm -rf "$scratch"
}

for dictionary in "${dictionaries[@]}"; do fetch_deb "dict-$dictionary"; done
fetch_npm world-countries
fetch_npm flag-icons

# What the import is made from: the dictionaries, the packages and mxcontent itself.
inputs="${dictionaries[*]} $(ls "$data/npm") $(stat -c %Y "$bin/mxcontent")"
if [ ! -f "$source/.imported" ] || [ "$(cat "$source/.imported")" != "$inputs" ]; then
  rm -rf "$source"
  for dictionary in "${dictionaries[@]}"; do
    echo "mxcontent import dictd $dictionary"
    "$bin/mxcontent" import dictd "$data/dict-$dictionary/usr/share/dictd/$dictionary" "$source"
  done
  echo "mxcontent import countries"
  "$bin/mxcontent" import countries "$data/npm" "$source"
  echo "$inputs" >"$source/.imported"
fi
if [ ! -f "$out/.mxcontent-files" ] || [ "$source/.imported" -nt "$out/.mxcontent-files" ]; then
  echo "mxcontent build $source $out"
  "$bin/mxcontent" build "$source" "$out" >"$build/$name-unread.txt"
fi
# An article is a file of its own or one [article] of a bundle.
loose=$(find "$out/articles" -maxdepth 1 -name '*.art' | wc -l)
bundled=$(find "$out/articles" -maxdepth 1 -name '*.arts' -exec cat {} + | grep -cx '\[article\]' || true)
echo "$out: $((loose + bundled)) articles"

[ "$open" = --no-open ] && exit 0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin/mxhost" --content "$out"
fi
echo "No display: open the work with $bin/mxhost --content $out"
