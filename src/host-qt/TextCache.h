#pragma once

#include "host-qt/LaidOutText.h"
#include "platform/views/UIView.h"

#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// Laid-out texts, kept between frames: shaping a text (and eliding it to its width) costs more
// than drawing it, and most texts of a screen stay the same from frame to frame.
class TextCache {
  public:
    static constexpr long kUnusedFramesKept = 300;

    // The text in the system font as one line elided to the width (lines == 1) or wrapped to it.
    // A secret's layout is kept for the frame only, and wiped with its text at its end.
    const LaidOutText& layout(const QString& text, double size, bool bold, double width, long lines,
                              NSTextAlignment alignment, bool secret = false);
    void endFrame();

  private:
    using Key = std::tuple<QString, int, bool, int, bool, int>;
    struct Entry {
        std::unique_ptr<LaidOutText> text;
        long lastUsed = 0;
    };
    struct Secret {
        QString text;
        std::unique_ptr<LaidOutText> laid;
    };
    static std::unique_ptr<LaidOutText> laidOut(const QString& text, double size, bool bold,
                                                double width, bool oneLine,
                                                NSTextAlignment alignment, bool secret);
    std::map<Key, Entry> entries_;
    std::vector<Secret> secrets_;
    long frame_ = 0;
};
