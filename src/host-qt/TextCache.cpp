#include "host-qt/TextCache.h"

#include "host-qt/QtDrawing.h"
#include "host-qt/SystemFonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace {
Qt::Alignment toQtAlignment(NSTextAlignment alignment) {
    return alignment == NSTextAlignment::Center  ? Qt::AlignHCenter
           : alignment == NSTextAlignment::Right ? Qt::AlignRight
                                                 : Qt::AlignLeft;
}
} // namespace

const LaidOutText& TextCache::layout(const QString& text, double size, bool bold, double width,
                                     long lines, NSTextAlignment alignment) {
    const bool oneLine = lines == 1;
    const int pixels = systemFontPixels(size);
    // Widths are kept to a quarter point, so a view that moves by fractions reuses its entry.
    const Key key{text,    pixels,
                  bold,    static_cast<int>(std::lround(width * 4)),
                  oneLine, static_cast<int>(alignment)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const QRawFont& font = systemRawFont(size, bold);
        const Qt::Alignment align = toQtAlignment(alignment);
        auto laid = std::make_unique<LaidOutText>(oneLine ? text.simplified() : text, font, width,
                                                  oneLine, align);
        // A line that clearly fits is shown whole; one that may not is cut by Qt's own eliding,
        // which needs Qt's engine for that size (rarely made: few texts are cut).
        if (oneLine && laid->naturalWidth() + 1 > width) {
            const QString cut = QFontMetricsF(systemFont(size, bold))
                                    .elidedText(text.simplified(), Qt::ElideRight, width);
            laid = std::make_unique<LaidOutText>(cut, font, width, oneLine, align);
        }
        it = entries_.emplace(key, Entry{std::move(laid), 0}).first;
    }
    it->second.lastUsed = frame_;
    return *it->second.text;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& e) { return frame_ - e.second.lastUsed > kUnusedFramesKept; });
}
