#include "platform/application/StandardOutput.h"

#include <cstdio>

namespace {
std::string& written() {
    static auto* text = new std::string(); // never destroyed: a write may come during exit
    return *text;
}
} // namespace

void writeToStandardOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    written() += text;
}

const std::string& standardOutputSoFar() {
    return written();
}
