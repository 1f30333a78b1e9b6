#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a person types may be a secret (a card number), and freed memory keeps its bytes: the
// texts that held it are overwritten before they are let go. Each overwrites a whole buffer,
// its spare capacity too (where a longer text lay before), in a way the compiler keeps.
void wipeText(std::string& text) noexcept;
// Overwrites what `held` holds, then takes `value` in its place.
void assignWiping(std::string& held, std::string value) noexcept;
// Replaces `count` bytes at `from` with `with`; a buffer the text grows out of is wiped, and so
// are the bytes a shorter text leaves past its end.
void replaceWiping(std::string& text, std::size_t from, std::size_t count, std::string_view with);

// Wipes the text when it goes out of scope: for a copy made on the way.
class WipedOnExit {
  public:
    explicit WipedOnExit(std::string& text) noexcept : text_(text) {}
    ~WipedOnExit() { wipeText(text_); }
    WipedOnExit(const WipedOnExit&) = delete;
    WipedOnExit& operator=(const WipedOnExit&) = delete;

  private:
    std::string& text_;
};
