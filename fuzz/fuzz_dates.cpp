/*
 * Passes each libFuzzer input to fuzzDates by way of runFuzzTarget.
 */
#include "targets/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzTarget("fuzz_dates", fuzzDates, data, size);
}
