#include "host-qt/AppIcon.h"

#include "platform/ResourceFile.h"
#include "platform/Resources.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <optional>

namespace {
// The largest icon drawn is 512 pixels a side: a few hundred kilobytes at most.
constexpr std::size_t kMaxIconFileBytes = std::size_t{4} << 20;
constexpr int kSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

std::filesystem::path drawnIconFile(int side) {
    const auto size = std::to_string(side) + "x" + std::to_string(side);
    return resourceDirectory().parent_path() / "icons" / "hicolor" / size / "apps" /
           (DISHFOLIO_APP_ID ".png");
}

// Each size is decoded from its own file the first time it is asked for; the sizes it offers are
// the files that are there, seen without reading them. The desktop theme's icon comes first.
class AppIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (const QIcon* themed = themedIcon()) {
            return themed->pixmap(size, mode, state);
        }
        const QIcon* drawn = drawnIcon(size);
        return drawn ? drawn->pixmap(size, mode, state) : QPixmap();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QSize pixels = rect.size() * painter->device()->devicePixelRatio();
        if (const QIcon* themed = themedIcon()) {
            themed->paint(painter, rect, Qt::AlignCenter, mode, state);
        } else if (const QIcon* drawn = drawnIcon(pixels)) {
            drawn->paint(painter, rect, Qt::AlignCenter, mode, state);
        }
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (const QIcon* themed = themedIcon()) {
            return themed->actualSize(size, mode, state);
        }
        const QList<QSize> sizes = availableSizes(mode, state);
        return sizes.isEmpty() ? QSize() : size.boundedTo(sizes.last());
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (const QIcon* themed = themedIcon()) {
            return themed->availableSizes(mode, state);
        }
        QList<QSize> sizes;
        for (const int side : kSides) {
            std::error_code error;
            if (std::filesystem::is_regular_file(drawnIconFile(side), error)) {
                sizes.push_back(QSize(side, side));
            }
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIconEngine; }

  private:
    const QIcon* themedIcon() {
        if (!themed_) {
            themed_ = QIcon::fromTheme(DISHFOLIO_APP_ID);
        }
        return !themed_->isNull() && !themed_->availableSizes().isEmpty() ? &*themed_ : nullptr;
    }

    // The icon of the smallest drawn size that covers `size`, else the largest.
    const QIcon* drawnIcon(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        const QList<QSize> sizes = availableSizes(QIcon::Normal, QIcon::Off);
        if (sizes.isEmpty()) {
            return nullptr;
        }
        const auto covering = std::find_if(sizes.begin(), sizes.end(),
                                           [&](const QSize& s) { return s.width() >= wanted; });
        const int side = (covering != sizes.end() ? *covering : sizes.last()).width();
        auto [at, added] = drawn_.try_emplace(side);
        if (added) {
            // Read as every resource is: a FIFO under the icon's name must not stop the window.
            auto read = readResourceFile(drawnIconFile(side), kMaxIconFileBytes);
            QPixmap decoded;
            if (read.bytes && decoded.loadFromData(read.bytes->data(),
                                                   static_cast<uint>(read.bytes->size()), "PNG")) {
                at->second.addPixmap(decoded);
            }
        }
        return at->second.isNull() ? nullptr : &at->second;
    }

    std::optional<QIcon> themed_;
    std::map<int, QIcon> drawn_;
};
} // namespace

QIcon appIcon() {
    return QIcon(new AppIconEngine);
}
