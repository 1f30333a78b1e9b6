#pragma once

#include <optional>
#include <string>

// A segue as the interface file describes it.
struct SegueTemplate {
    enum class Kind { Show, Embed, Unwind };
    Kind kind = Kind::Show;
    std::optional<std::string> identifier;
    std::string destinationScene; // show and embed
    std::string unwindAction;     // unwind: the selector the destination answers
};
