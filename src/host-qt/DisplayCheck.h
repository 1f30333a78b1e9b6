#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Why no window can be opened here, if so: neither an X display nor a Wayland one is named and
// no Qt platform is chosen. `environment` holds the variables as the process sees them.
std::optional<std::string>
missingDisplayReason(const std::map<std::string, std::string>& environment);

// The one line that says why Qt could not open a window, from what Qt said while it tried (its
// own last words advise reinstalling, which would not help): a named display that cannot be
// reached, or else Qt's first complaint.
std::string windowFailureReason(const std::vector<std::string>& qtMessages);
