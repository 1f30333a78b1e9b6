#include "platform/storyboard/StoryboardDiagnostics.h"

#include "platform/text/QuotedText.h"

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
// do keeps each message on one line.
std::string quoted(std::string_view name) {
    return quotedText(name);
}
