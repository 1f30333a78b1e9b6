#!/bin/sh
# Makes docs/screenshots/: the app driven by a script in its real window, offscreen.
#   scripts/make-screenshots.sh [BUILD_DIR]   (default build/default; build it first)
set -eu
cd "$(dirname "$0")/.."
bin=${1:-build/default}/bin/dishfolio
out=docs/screenshots
[ -x "$bin" ] || { echo "make-screenshots: $bin is missing; build first" >&2; exit 2; }
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat >"$script" <<SCRIPT
screenshot $out/week.png
tap "Edit" in "Navigation bar"
wait 0.06
screenshot $out/week-editing.png
tap "Done" in "Navigation bar"
tab Dishfolios
screenshot $out/dishfolios.png
tab Search
screenshot $out/search.png
tap "Search" in "Navigation bar"
row 0 1
tap "Cart" in "Milk (1/4 cup)"
screenshot $out/recipe.png
tap "Add to Dishfolio"
row 0 0
screenshot $out/added-alert.png
alert OK
tab Cart
screenshot $out/cart.png
tap "Checkout"
screenshot $out/checkout.png
SCRIPT
QT_QPA_PLATFORM=offscreen "$bin" --script "$script" >/dev/null
echo "make-screenshots: wrote $(ls "$out" | wc -l) screenshots to $out"
