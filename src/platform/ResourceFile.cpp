#include "platform/ResourceFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    const int fd;
};

std::string sizeText(std::size_t bytes) {
    return (bytes % (std::size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                                : std::to_string(bytes) + " bytes");
}

ResourceFile refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

} // namespace

ResourceFile readResourceFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        return refused(errno == ENOENT || errno == ENOTDIR ? "no such file"
                                                           : "the file cannot be read");
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        return refused("the file cannot be read");
    }
    if (!S_ISREG(status.st_mode)) {
        return refused("not a file");
    }
    const std::string tooLarge = "larger than " + sizeText(maxBytes);
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return refused(tooLarge);
    }
    // The size is a hint: the file may change while it is read, so reading stops one byte
    // past the limit whatever it said.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                return refused(tooLarge);
            }
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refused("the file cannot be read");
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {std::move(bytes), {}};
}
