#include "host-qt/AppIcon.h"

#include "platform/ResourceFile.h"
#include "platform/Resources.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <optional>

namespace {
// The largest icon drawn is 512 pixels a side: a few hundred kilobytes at most.
constexpr std::size_t kMaxIconFileBytes = std::size_t{4} << 20;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

class LazyAppIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LazyAppIconEngine; }

  private:
    const QIcon& icon() {
        if (!icon_) {
            icon_ = load();
        }
        return *icon_;
    }
    static QIcon load() {
        QIcon themed = QIcon::fromTheme(DISHFOLIO_APP_ID);
        if (!themed.isNull() && !themed.availableSizes().isEmpty()) {
            return themed;
        }
        QIcon drawn;
        const auto hicolor = resourceDirectory().parent_path() / "icons" / "hicolor";
        for (const int size : kSizes) {
            const auto file = hicolor / (std::to_string(size) + "x" + std::to_string(size)) /
                              "apps" / (DISHFOLIO_APP_ID ".png");
            // Read as every resource is: a FIFO under the icon's name must not stop the window.
            auto read = readResourceFile(file, kMaxIconFileBytes);
            QPixmap pixmap;
            if (read.bytes && pixmap.loadFromData(read.bytes->data(),
                                                  static_cast<uint>(read.bytes->size()), "PNG")) {
                drawn.addPixmap(pixmap);
            }
        }
        return drawn;
    }

    std::optional<QIcon> icon_;
};
} // namespace

QIcon appIcon() {
    return QIcon(new LazyAppIconEngine);
}
