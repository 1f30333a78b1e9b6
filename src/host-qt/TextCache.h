#pragma once

#include "host-qt/LaidOutText.h"
#include "platform/views/UIView.h"

#include <QString>
#include <map>
#include <memory>
#include <tuple>

// Laid-out texts, kept between frames: shaping a text (and eliding it to its width) costs more
// than drawing it, and most texts of a screen stay the same from frame to frame.
class TextCache {
  public:
    static constexpr long kUnusedFramesKept = 300;

    // The text in the system font as one line elided to the width (lines == 1) or wrapped to it.
    const LaidOutText& layout(const QString& text, double size, bool bold, double width, long lines,
                              NSTextAlignment alignment);
    void endFrame();

  private:
    using Key = std::tuple<QString, int, bool, int, bool, int>;
    struct Entry {
        std::unique_ptr<LaidOutText> text;
        long lastUsed = 0;
    };
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};
