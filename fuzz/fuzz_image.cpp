#include "targets/FuzzEntry.h"
#include "targets/PictureHeaders.h"

#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzTarget("fuzz_image", fuzzImage, data, size);
}

// libpng refuses a PNG whose chunk checksum is wrong before our code sees its header, so most
// mutants get their checksums put right; one in eight keeps them as mutated.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 8 != 0) {
        fixPngChunkCrcs(data, size);
    }
    return size;
}
