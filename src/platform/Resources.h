#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The application's resource folder: share/<name> beside the folder of the running executable
// (<bin>/../share/<name>, the name the build gives it), the same layout in the build tree as when
// installed.
// Located once. Empty if the executable cannot be located; it is never the current directory.
std::filesystem::path resourceDirectory();

// The resource file with this plain file name. Nothing for an empty name, a name with a path
// separator, "..", or NUL, or when there is no resource folder.
std::optional<std::filesystem::path> resourcePath(std::string_view fileName);

// Points the resource folder somewhere else; an empty path goes back to the default.
void setResourceDirectoryForTesting(std::filesystem::path directory);
