#include "platform/storyboard/StoryboardDiagnostics.h"

#include "platform/text/ShortText.h"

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

// Values may hold any character through references such as "&#10;": quoting them as scripts
// do keeps each message on one line, and cutting them keeps it short.
std::string quoted(std::string_view name) {
    return quotedForMessage(name);
}

std::string elementTag(std::string_view name) {
    const std::string_view shown = leadingText(name, kMessageTextBytes);
    return "<" + std::string(shown) + (shown.size() < name.size() ? "\u2026>" : ">");
}
