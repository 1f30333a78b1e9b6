#include "platform/Resources.h"

#include <system_error>

#ifndef RESOURCE_FOLDER_NAME
#error "The build names the app's resource folder (RESOURCE_FOLDER_NAME)"
#endif

namespace {

std::filesystem::path& overrideDirectory() {
    static std::filesystem::path directory;
    return directory;
}

std::filesystem::path besideExecutable() {
#ifdef __EMSCRIPTEN__
    // The web build packs its resources into the module's own file system.
    return "/" RESOURCE_FOLDER_NAME;
#endif
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) {
        return {};
    }
    return (executable.parent_path().parent_path() / "share" / RESOURCE_FOLDER_NAME)
        .lexically_normal();
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos &&
           name.find("..") == name.npos;
}

} // namespace

std::filesystem::path resourceDirectory() {
    if (!overrideDirectory().empty()) {
        return overrideDirectory();
    }
    static const std::filesystem::path found = besideExecutable();
    return found;
}

std::optional<std::filesystem::path> resourcePath(std::string_view fileName) {
    auto directory = resourceDirectory();
    if (directory.empty() || !isPlainFileName(fileName)) {
        return std::nullopt;
    }
    return directory / fileName;
}

void setResourceDirectoryForTesting(std::filesystem::path directory) {
    // Made absolute now, so a later change of the current directory cannot move it.
    std::error_code error;
    overrideDirectory() =
        directory.empty() ? directory : std::filesystem::absolute(directory, error);
}
