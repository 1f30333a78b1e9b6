#include "platform/storyboard/StoryboardDiagnostics.h"

void StoryboardDiagnostics::fail(int line, std::string_view what) const {
    std::string message = fileName + ": ";
    if (!scene.empty()) {
        message += "scene " + quoted(scene) + ": ";
    }
    message += what;
    if (line > 0) {
        message += " (line " + std::to_string(line) + ")";
    }
    throw DocumentError{std::move(message)};
}

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}
