#pragma once

#include "platform/views/UIView.h"

#include <QFont>
#include <QStaticText>
#include <QString>
#include <map>
#include <tuple>

// Laid-out texts, kept between frames: shaping a text (and eliding it to its width) costs more
// than drawing it, and most texts of a screen stay the same from frame to frame.
class TextCache {
  public:
    static constexpr long kUnusedFramesKept = 300;

    // The text as one line elided to the width (lines == 1) or wrapped to it.
    const QStaticText& layout(const QString& text, const QFont& font, double width, long lines,
                              NSTextAlignment alignment);
    void endFrame();

  private:
    using Key = std::tuple<QString, QString, int, bool, int>;
    struct Entry {
        QStaticText text;
        long lastUsed = 0;
    };
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};
