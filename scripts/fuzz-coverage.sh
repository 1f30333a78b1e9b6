#!/bin/sh
# Line coverage of what each fuzz target is there to check, from a clang source-coverage build
# of the fuzz preset: each target's inputs are run once, and llvm-cov counts the lines of the
# code under test that they reached, and the lines of the target's own checks.
#
#   scripts/fuzz-coverage.sh seeds    the seeds and kept regressions in fuzz/ only
#   scripts/fuzz-coverage.sh grown    the corpora scripts/fuzz.sh grew in build/fuzz/fuzz-corpus
#   DISHFOLIO_FUZZ_CORPUS=DIR scripts/fuzz-coverage.sh grown   (another corpus folder)
#   JOBS=N   build parallelism (default 5)
#
# It also prints how often the size and content refusals of the loaders ran.
set -eu
cd "$(dirname "$0")/.."
which=${1:-seeds}
build=build/fuzz-coverage
grown=${DISHFOLIO_FUZZ_CORPUS:-build/fuzz/fuzz-corpus}
profdata=llvm-profdata-14
cov=llvm-cov-14
targets="storyboard image text_range matching script_line line_edit dates"

# The code each target is there to check (its own checks are in fuzz/targets/).
under_test() {
    case $1 in
    storyboard) echo src/platform/storyboard/*.cpp src/platform/ResourceFile.cpp ;;
    image) echo src/platform/graphics/PNGCodec.cpp src/platform/graphics/JPEGDecoder.cpp \
        src/platform/graphics/ImageData.cpp src/platform/graphics/CGImage.cpp ;;
    text_range) echo src/platform/text/Utf16Range.cpp src/platform/text/Utf8.cpp \
        src/platform/views/UITextField.cpp ;;
    matching) echo src/search/RecipeMatching.cpp src/platform/text/CanonicalText.cpp \
        src/platform/text/CaseMapping.cpp ;;
    script_line) echo src/platform/driver/CommandParser.cpp src/platform/driver/ScriptText.cpp \
        src/platform/text/DecimalNumber.cpp src/platform/text/QuotedText.cpp ;;
    line_edit) echo src/platform/text/Utf16Edit.cpp ;;
    dates) echo src/platform/text/NSDate.cpp src/platform/text/CalendarDay.cpp \
        src/platform/views/UIDatePicker.cpp ;;
    esac
}
own_checks() {
    case $1 in
    storyboard) echo fuzz/targets/StoryboardTarget.cpp fuzz/targets/SegueWalk.cpp ;;
    image) echo fuzz/targets/ImageTarget.cpp ;;
    text_range) echo fuzz/targets/TextRangeTarget.cpp ;;
    matching) echo fuzz/targets/MatchingTarget.cpp ;;
    script_line) echo fuzz/targets/ScriptLineTarget.cpp ;;
    line_edit) echo fuzz/targets/LineEditTarget.cpp ;;
    dates) echo fuzz/targets/DatesTarget.cpp ;;
    esac
}
# Refusals whose reach is worth a count of its own: the file, a fixed string that ends the
# line of the test, and a label. The count is that of the line after it, the refusal itself.
refusals() {
    case $1 in
    storyboard) printf '%s\n' \
        'src/platform/ResourceFile.cpp|> maxBytes) {|a file over the size limit' \
        'src/platform/storyboard/StoryboardParser.cpp|nul != std::string_view::npos) {|a NUL byte' \
        'src/platform/storyboard/StoryboardParser.cpp|== pugi::node_doctype) {|a document type declaration' ;;
    image) printf '%s\n' \
        'src/platform/graphics/PNGCodec.cpp|if (!pictureSizeFits(image.width, image.height)) {|a PNG over the size limit' \
        'src/platform/graphics/JPEGDecoder.cpp|(!wholeFits && buffersWholePicture(data))) {|a JPEG that cannot be decoded within the limit' \
        'src/platform/graphics/JPEGDecoder.cpp|const tjscalingfactor factor = *scale;|a JPEG decoded (scaled when over the limit)' ;;
    esac
}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset fuzz -B "$build" \
        -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
        -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
fi
cmake --build "$build" -j "${JOBS:-5}" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done) >/dev/null

# Lines and lines covered of the given files, from llvm-cov's summary of every file.
covered_lines() { # profile, binary, files...
    profile=$1 binary=$2
    shift 2
    $cov export -summary-only -instr-profile="$profile" "$binary" | python3 -c '
import json, os, sys
wanted = {os.path.realpath(f) for f in sys.argv[1:]}
lines = covered = 0
for entry in json.load(sys.stdin)["data"][0]["files"]:
    if os.path.realpath(entry["filename"]) in wanted:
        lines += entry["summary"]["lines"]["count"]
        covered += entry["summary"]["lines"]["covered"]
print(f"{covered} of {lines} lines ({100 * covered / max(lines, 1):.1f}%)")' "$@"
}

for t in $targets; do
    inputs="$build/inputs/$t"
    rm -rf "$inputs" && mkdir -p "$inputs"
    if [ "$which" = grown ]; then
        if [ ! -d "$grown/$t" ]; then
            echo "fuzz-coverage: no corpus in $grown/$t (scripts/fuzz.sh grows one)" >&2
            exit 1
        fi
        cp "$grown/$t"/* "$inputs"/
    else
        cp fuzz/corpus/"$t"/* "$inputs"/
        cp fuzz/regressions/"$t"/* "$inputs"/ 2>/dev/null || true
    fi
    rm -f "$build/$t".profraw
    LLVM_PROFILE_FILE="$build/$t.profraw" "$build/bin/fuzz_$t" -runs=0 "$inputs" >/dev/null 2>&1
    profile="$build/$t.profdata"
    binary="$build/bin/fuzz_$t"
    $profdata merge -sparse "$build/$t.profraw" -o "$profile"
    # shellcheck disable=SC2046
    echo "fuzz_$t, $(ls "$inputs" | wc -l) inputs:" \
        "code under test $(covered_lines "$profile" "$binary" $(under_test "$t")),"  \
        "own checks $(covered_lines "$profile" "$binary" $(own_checks "$t"))"
    $cov show -instr-profile="$profile" "$binary" >"$build/$t.lines"
    refusals "$t" | while IFS='|' read -r file text label; do
        hits=$(awk -F'|' -v file="$(realpath "$file"):" -v text="$text" '
            /^\// { here = ($0 == file) }
            here && found { gsub(/ /, "", $2); print $2; exit }
            here && index($0, text) { found = 1 }' "$build/$t.lines")
        echo "    $label: ${hits:-0} runs"
    done
done
