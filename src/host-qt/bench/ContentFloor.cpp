// The content floor the window's launch is measured against: the least any program can do to
// show the app's first screen. A bare Qt window of the phone's size decodes the four sample
// JPEGs (TurboJPEG straight into the image's memory) and draws them as tiles with one line of
// text. It writes the time to its first painted frame to standard error and ends once that frame
// is flushed, as the app does when timed.
#include "host-qt/FirstFlush.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cstdio>
#include <turbojpeg.h>
#include <vector>

namespace {
constexpr std::array kPictures{"scrambled-eggs.jpg", "Omelette.JPG", "hotpocket.jpg",
                               "Grilled-Pepper-Steak.jpg"};
constexpr QSizeF kTile(114, 108);

QImage decodeJPEG(tjhandle decoder, const QByteArray& file) {
    auto* jpeg = reinterpret_cast<unsigned char*>(const_cast<char*>(file.data()));
    const auto size = static_cast<unsigned long>(file.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder, jpeg, size, &width, &height, &subsampling, &colorspace) != 0) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGBX8888);
    if (tjDecompress2(decoder, jpeg, size, image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, TJPF_RGBX, 0) != 0) {
        return {};
    }
    return image;
}

// The middle of the picture with the tile's proportions (the tiles fill with the picture).
QRectF filledPart(const QImage& image) {
    const double scale = std::max(kTile.width() / image.width(), kTile.height() / image.height());
    const QSizeF part(kTile.width() / scale, kTile.height() / scale);
    return {(image.width() - part.width()) / 2, (image.height() - part.height()) / 2, part.width(),
            part.height()};
}

class ContentFloor : public QWidget {
  public:
    ContentFloor(std::vector<QImage> pictures, const QElapsedTimer& started)
        : pictures_(std::move(pictures)), started_(started) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (std::size_t i = 0; i < pictures_.size(); ++i) {
                const QPointF at(8 + static_cast<double>(i % 3) * 122.5,
                                 92 + static_cast<double>(i / 3) * 140);
                painter.drawImage(QRectF(at, kTile), pictures_[i], filledPart(pictures_[i]));
            }
            QFont font;
            font.setPixelSize(17);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(QRectF(0, 20, width(), 44), Qt::AlignCenter, "Week");
        }
        if (!painted_) {
            painted_ = true;
            reportFirstFrameAndExitOnceFlushed("qt-content-floor", started_);
        }
    }

  private:
    std::vector<QImage> pictures_;
    const QElapsedTimer& started_;
    bool painted_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath() + "/../share/dishfolio/";
    tjhandle decoder = tjInitDecompress();
    std::vector<QImage> pictures;
    for (const char* name : kPictures) {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "qt-content-floor: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        pictures.push_back(decodeJPEG(decoder, file.readAll()));
        if (pictures.back().isNull()) {
            std::fprintf(stderr, "qt-content-floor: cannot decode %s\n", name);
            return 1;
        }
    }
    tjDestroy(decoder);
    ContentFloor window(std::move(pictures), started);
    window.resize(375, 667);
    window.show();
    return QApplication::exec();
}
