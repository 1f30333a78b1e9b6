// Typing and pasting into a text field, each beside its floor in the same run, over texts of
// growing length. A paste is one edit: its floor is what any paste must do, checking the bytes
// and copying them in. Typing goes key by key into a field whose delegate keeps the text it
// will hold (as the collection editor keeps the collection's name): a key then costs one copy
// of the text, and the floor is those copies alone. Without a delegate a key costs what the key
// is, and the floor is appending the keys to a string. The last lines give each as a ratio to
// its floor (CPU time, median of repetitions): a ratio that stays flat as the text grows is a
// cost that grows as its floor does.

#include "SummingReporter.h"
#include "platform/text/Utf8.h"
#include "platform/views/UITextField.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Latin with accents, Hebrew and an emoji: every length of UTF-8 sequence, pairs in UTF-16.
const std::string kPiece = "Caf\xC3\xA9 cr\xC3\xA8me \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "
                           "\xF0\x9F\x8D\xB3 ";

std::string textOf(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += kPiece;
    }
    return text;
}

// The keys of a text, one character each (whole UTF-8 sequences).
std::vector<std::string> keysOf(std::size_t count) {
    std::vector<std::string> keys;
    const std::string text = textOf(count * 4);
    for (std::size_t pos = 0; keys.size() < count;) {
        const std::size_t start = pos;
        decodeUtf8(text, pos);
        keys.push_back(text.substr(start, pos - start));
    }
    return keys;
}

// Keeps what the field will hold after each edit, as the collection editor keeps the name.
struct KeepingDelegate : UITextFieldDelegate {
    std::string kept;
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        UITextField& field, NSRange range, const std::string& replacement) override {
        kept = field.textReplacingCharactersInRange(range, replacement);
        return true;
    }
};

void Paste(benchmark::State& state) {
    const std::string text = textOf(static_cast<std::size_t>(state.range(0)));
    auto delegate = std::make_shared<KeepingDelegate>();
    for (auto _ : state) {
        auto field = std::make_shared<UITextField>();
        field->setDelegate(delegate);
        field->insertText("a");
        field->insertText(text);
        benchmark::DoNotOptimize(field->text().data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void PasteFloor(benchmark::State& state) {
    const std::string text = textOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string held = "a";
        held += sanitizeUtf8(text);
        benchmark::DoNotOptimize(held.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void TypeKept(benchmark::State& state) {
    const auto keys = keysOf(static_cast<std::size_t>(state.range(0)));
    auto delegate = std::make_shared<KeepingDelegate>();
    for (auto _ : state) {
        auto field = std::make_shared<UITextField>();
        field->setDelegate(delegate);
        for (const auto& key : keys) {
            field->insertText(key);
        }
        benchmark::DoNotOptimize(delegate->kept.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void TypeKeptFloor(benchmark::State& state) {
    const auto keys = keysOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text;
        std::string kept;
        for (const auto& key : keys) {
            text += key;
            kept = std::string(text);
            benchmark::DoNotOptimize(kept.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Type(benchmark::State& state) {
    const auto keys = keysOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto field = std::make_shared<UITextField>();
        for (const auto& key : keys) {
            field->insertText(key);
        }
        benchmark::DoNotOptimize(field->text().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void TypeFloor(benchmark::State& state) {
    const auto keys = keysOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text;
        for (const auto& key : keys) {
            text += key;
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const std::vector<std::int64_t> kPasteBytes = {1 << 16, 1 << 18, 1 << 20, 1 << 22};
const std::vector<std::int64_t> kKeys = {10'000, 40'000, 160'000};

void registerAll() {
    for (const auto size : kPasteBytes) {
        benchmark::RegisterBenchmark("Paste", Paste)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PasteFloor", PasteFloor)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto keys : kKeys) {
        for (const auto& [name, run] :
             std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
                 {"TypeKept", TypeKept},
                 {"TypeKeptFloor", TypeKeptFloor},
                 {"Type", Type},
                 {"TypeFloor", TypeFloor}}) {
            benchmark::RegisterBenchmark(name, run)->Arg(keys)->Unit(benchmark::kMillisecond);
        }
    }
}

void printRatios(const SummingReporter& r, const char* what, const char* floor,
                 const std::vector<std::int64_t>& sizes) {
    for (const auto size : sizes) {
        const std::string arg = "/" + std::to_string(size);
        const double time = r.seconds(what + arg);
        const double base = r.seconds(floor + arg);
        if (time > 0 && base > 0) {
            std::printf("  %-9s %9lld: %9.3f ms, floor %9.3f ms, ratio %6.2f\n", what,
                        static_cast<long long>(size), time * 1e3, base * 1e3, time / base);
        }
    }
}

void printSummary(const SummingReporter& r) {
    std::printf("\nSummary (CPU time; ratio to the floor in the same run)\n");
    printRatios(r, "Paste", "PasteFloor", kPasteBytes);
    printRatios(r, "TypeKept", "TypeKeptFloor", kKeys);
    printRatios(r, "Type", "TypeFloor", kKeys);
}

} // namespace

int main(int argc, char** argv) {
    registerAll();
    return runWithSummary(argc, argv, printSummary);
}
