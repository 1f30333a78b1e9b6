#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// What the payment-safety tests type into the order form's payment rows, and the search for it
// in everything the process leaves behind.
namespace typedsecrets {

inline const std::string kName = "Zebedee Quinlan-Farthing";
inline const std::string kNumber = "4929 1234 5678 9012";

// The script lines that type both into their rows, each row left with return.
inline std::string typingLines() {
    return "tap \"Name On Card\"\ntype \"" + kName + "\"\nreturn\ntap \"Card Number\"\ntype \"" +
           kNumber + "\"\nreturn\n";
}

// Which secret, or a telling piece of one, the text holds; empty when none.
inline std::string leakedIn(std::string_view text) {
    for (const std::string& secret : {kName, kNumber, std::string("4929123456789012"),
                                      std::string("Zebedee"), std::string("5678")}) {
        if (text.find(secret) != std::string_view::npos) {
            return secret;
        }
    }
    return {};
}

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under the folders whose name or contents hold a secret, with what it holds. Files
// with the given extension (pictures the test asked for) are searched by name only.
inline std::vector<std::string> leaksInFilesUnder(const std::vector<std::filesystem::path>& dirs,
                                                  std::string_view nameOnlyExtension = {}) {
    std::vector<std::string> leaks;
    for (const auto& dir : dirs) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            std::string searched = entry.path().string();
            const bool nameOnly =
                !nameOnlyExtension.empty() && entry.path().extension() == nameOnlyExtension;
            if (entry.is_regular_file() && !nameOnly) {
                searched += "\n" + fileText(entry.path());
            }
            if (auto secret = leakedIn(searched); !secret.empty()) {
                leaks.push_back(entry.path().string() + ": " + secret);
            }
        }
    }
    return leaks;
}

} // namespace typedsecrets
