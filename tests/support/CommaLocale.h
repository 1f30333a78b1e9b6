#pragma once

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

// Puts the C library's locale, every category, on one that writes decimals with a comma (as a
// German user's environment does) for the life of the object, and the previous one back after.
// `scripts/install-deps.sh` makes de_DE.UTF-8 on a fresh Debian.
class CommaLocale {
  public:
    static constexpr const char* kMissing =
        "no locale with a decimal comma is installed; scripts/install-deps.sh makes de_DE.UTF-8";

    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, candidate) && writesComma()) {
                name_ = candidate;
                return;
            }
        }
        std::setlocale(LC_ALL, previous_.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The locale in force, or none when no comma locale exists here.
    const std::optional<std::string>& name() const { return name_; }

  private:
    static bool writesComma() {
        char text[8];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        return std::string(text) == "1,5";
    }

    std::string previous_;
    std::optional<std::string> name_;
};
