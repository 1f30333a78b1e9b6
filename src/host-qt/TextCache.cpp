#include "host-qt/TextCache.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <QTransform>
#include <cmath>

const QStaticText& TextCache::layout(const QString& text, const QFont& font, double width,
                                     long lines, NSTextAlignment alignment) {
    const bool oneLine = lines == 1;
    // Widths are kept to a quarter point, so a view that moves by fractions reuses its entry.
    const Key key{text, font.key(), static_cast<int>(std::lround(width * 4)), oneLine,
                  static_cast<int>(alignment)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        QStaticText laid;
        laid.setTextFormat(Qt::PlainText);
        QTextOption option;
        option.setAlignment(alignment == NSTextAlignment::Center  ? Qt::AlignHCenter
                            : alignment == NSTextAlignment::Right ? Qt::AlignRight
                                                                  : Qt::AlignLeft);
        if (oneLine) {
            option.setWrapMode(QTextOption::NoWrap);
            laid.setText(QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideRight, width));
        } else {
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            laid.setText(text);
            laid.setTextWidth(width);
        }
        laid.setTextOption(option);
        // Laid out now in its own font: unprepared, its size would be that of the default
        // font until the first draw, and the first frame would centre it by the wrong height.
        laid.prepare(QTransform(), font);
        it = entries_.emplace(key, Entry{std::move(laid), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.text;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& e) { return frame_ - e.second.lastUsed > kUnusedFramesKept; });
}
