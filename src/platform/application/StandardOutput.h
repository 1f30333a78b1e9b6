#pragma once

#include <string>
#include <string_view>

// The app's own lines on standard output. Each write goes out at once (so it keeps its place
// among what a driver writes to standard error) and is kept, so a script can check what the app
// has said.
void writeToStandardOutput(std::string_view text);

// Everything written through writeToStandardOutput since the process started.
const std::string& standardOutputSoFar();
