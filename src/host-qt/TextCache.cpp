#include "host-qt/TextCache.h"

#include "host-qt/QtDrawing.h"
#include "host-qt/SystemFonts.h"
#include "host-qt/WipedQString.h"
#include "host/TextLayout.h"

#include <QFontMetricsF>
#include <cmath>

namespace {
Qt::Alignment toQtAlignment(NSTextAlignment alignment) {
    return alignment == NSTextAlignment::Center  ? Qt::AlignHCenter
           : alignment == NSTextAlignment::Right ? Qt::AlignRight
                                                 : Qt::AlignLeft;
}

// The text's lines as the shared rule wraps them in this font, each ended by a line separator,
// which is where Qt then breaks them.
QString wrapped(const QString& text, const QRawFont& font, double width) {
    const QByteArray utf8 = text.toUtf8();
    const auto measure = [&](std::string_view line) {
        return LaidOutText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())),
                           font, 0, true, Qt::AlignLeft)
            .naturalWidth();
    };
    QStringList lines;
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    for (const std::string_view line : wrappedLines(bytes, width, measure)) {
        lines.push_back(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
    return lines.join(QChar::LineSeparator);
}
} // namespace

std::unique_ptr<LaidOutText> TextCache::laidOut(const QString& text, double size, bool bold,
                                                double width, bool oneLine,
                                                NSTextAlignment alignment, bool secret) {
    const QRawFont& font = systemRawFont(size, bold);
    const Qt::Alignment align = toQtAlignment(alignment);
    auto laid = std::make_unique<LaidOutText>(
        oneLine ? text.simplified() : wrapped(text, font, width), font, width, oneLine, align);
    // A line that clearly fits is shown whole; one that may not is cut by Qt's own eliding,
    // which needs Qt's engine for that size (rarely made: few texts are cut).
    if (oneLine && laid->naturalWidth() + 1 > width) {
        QString cut = QFontMetricsF(systemFont(size, bold))
                          .elidedText(text.simplified(), Qt::ElideRight, width);
        if (secret) {
            laid->wipe();
        }
        laid = std::make_unique<LaidOutText>(cut, font, width, oneLine, align);
    }
    return laid;
}

const LaidOutText& TextCache::layout(const QString& text, double size, bool bold, double width,
                                     long lines, NSTextAlignment alignment, bool secret) {
    const bool oneLine = lines == 1;
    if (secret) {
        secrets_.push_back({text, laidOut(text, size, bold, width, oneLine, alignment, true)});
        return *secrets_.back().laid;
    }
    const int pixels = systemFontPixels(size);
    // Widths are kept to a quarter point, so a view that moves by fractions reuses its entry.
    const Key key{text,    pixels,
                  bold,    static_cast<int>(std::lround(width * 4)),
                  oneLine, static_cast<int>(alignment)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it =
            entries_
                .emplace(key, Entry{laidOut(text, size, bold, width, oneLine, alignment, false), 0})
                .first;
    }
    it->second.lastUsed = frame_;
    return *it->second.text;
}

void TextCache::endFrame() {
    for (Secret& secret : secrets_) {
        secret.laid->wipe();
        wipeShared(secret.text);
    }
    secrets_.clear();
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& e) { return frame_ - e.second.lastUsed > kUnusedFramesKept; });
}
