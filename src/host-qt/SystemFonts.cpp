#include "host-qt/SystemFonts.h"

#include "host-qt/QtDrawing.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {
using Fonts = std::map<std::pair<int, bool>, QRawFont>;

Fonts& fonts() {
    static Fonts made;
    return made;
}
} // namespace

int systemFontPixels(double size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

const QRawFont& systemRawFont(double size, bool bold) {
    Fonts& made = fonts();
    const int pixels = systemFontPixels(size);
    if (auto it = made.find({pixels, bold}); it != made.end()) {
        return it->second;
    }
    if (made.empty()) {
        // Engines belong to the application: let go of them before it goes.
        qAddPostRoutine([] { fonts().clear(); });
    }
    const auto sameWeight = std::ranges::find_if(
        made, [bold](const auto& entry) { return entry.first.second == bold; });
    QRawFont font;
    if (sameWeight == made.end()) {
        font = QRawFont::fromFont(systemFont(pixels, bold));
    } else {
        font = sameWeight->second;
        font.setPixelSize(pixels);
    }
    return made.emplace(std::pair{pixels, bold}, std::move(font)).first->second;
}
