#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>

// The whole text as a number, or false.
template <class Number> bool readNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The options both monkeys take: the seed, how many events, and whether the app's own standard
// output is kept.
struct RunOptions {
    explicit RunOptions(long defaultEvents) : events(defaultEvents) {}

    std::uint64_t seed = 1;
    long events;
    bool appOutput = false;
};

// Takes argv[i] when it is one of those options, with its value (i then moves past the value).
inline bool readRunOption(int argc, char** argv, int& i, RunOptions& options) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if ((arg == "--seed" && hasValue && readNumber(argv[i + 1], options.seed)) ||
        (arg == "--events" && hasValue && readNumber(argv[i + 1], options.events) &&
         options.events >= 0)) {
        ++i;
        return true;
    }
    if (arg == "--app-output") {
        options.appOutput = true;
        return true;
    }
    return false;
}

// The options a monkey runs with, once the app's own standard output is dropped unless kept;
// nothing, with a message, when they could not be read (the usage) or the output not dropped.
template <class Options>
std::optional<Options> readyToRun(std::optional<Options> options, const char* usage,
                                  const char* program) {
    if (!options) {
        std::cerr << usage << std::endl;
        return std::nullopt;
    }
    if (!options->appOutput && !std::freopen("/dev/null", "w", stdout)) {
        std::cerr << program << ": cannot drop the app's output" << std::endl;
        return std::nullopt;
    }
    return options;
}
