#!/usr/bin/env bash
# Lays out the servable game in OUT: the page, the linked game, the sounds
# synthesized by the host build, the icons, and a service worker that knows
# every file and a version made from their contents.
# Usage: stage.sh OUT LINKED_DIR SOUND_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page="$here/../../src/platform/web/page"
out=$1 linked=$2 sounds=$3

cp "$page/index.html" "$page/boot.js" "$page/manifest.webmanifest" "$out/"
cp "$linked/vpoker.js" "$linked/vpoker.wasm" "$linked/vpoker.data" "$out/"
rm -rf "$out/Sound"
mkdir -p "$out/Sound"
cp -r "$sounds/Bgm" "$sounds/Clip" "$out/Sound/"
for size in 192 512; do
  [ -f "$out/icon-$size.png" ] && [ "$out/icon-$size.png" -nt "$here/icon.mjs" ] || node "$here/icon.mjs" "$size" "$out/icon-$size.png"
done

cd "$out"
files=$(find index.html boot.js manifest.webmanifest vpoker.js vpoker.wasm vpoker.data icon-*.png Sound -type f | LC_ALL=C sort)
version=$(cat $files | sha256sum | cut -c1-16)
list=$(printf "'./',"; for f in $files; do printf "'%s'," "$f"; done)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|${list%,}|" "$page/service-worker.js" > service-worker.js
