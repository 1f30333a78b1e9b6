// Draws the application icon: Font Awesome's calendar glyph in white on a rounded square of the
// tab bar colour, as a freedesktop icon theme holds it: a PNG per usual size and one SVG; and the
// web app's maskable icon, the glyph smaller on a full square of the colour, which a phone cuts
// to its own shape (a circle, a squircle) keeping the glyph inside the safe zone, the centred
// circle four fifths of the side across.
// Usage: dishfolio-render-icon FONT.otf HICOLOR_DIR ICON_NAME MASKABLE.png
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {
const QColor kTile(252, 98, 119);
constexpr double kCornerRadius = 0.22;
constexpr double kGlyphSize = 0.58;
// The glyph's box fits the safe zone's circle with room to spare.
constexpr double kMaskableGlyphSize = 0.44;
constexpr int kMaskableSize = 512;
constexpr int kSvgSize = 512;
const int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The glyph centred in a square of the size, as centred text would stand.
QPainterPath glyphPath(const QString& family, int size, double glyphSize = kGlyphSize) {
    QFont font(family);
    font.setPixelSize(size * glyphSize);
    const QString glyph(QChar(0xF073));
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.addText((size - metrics.horizontalAdvance(glyph)) / 2,
                 (size - metrics.height()) / 2 + metrics.ascent(), font, glyph);
    return path;
}

QImage drawPng(const QString& family, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, size, size), size * kCornerRadius, size * kCornerRadius);
    p.fillPath(square, kTile);
    p.fillPath(glyphPath(family, size), Qt::white);
    return image;
}

QImage drawMaskable(const QString& family) {
    QImage image(kMaskableSize, kMaskableSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(kTile);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(glyphPath(family, kMaskableSize, kMaskableGlyphSize), Qt::white);
    return image;
}

QString svgPathData(const QPainterPath& path) {
    QString data;
    QTextStream out(&data);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out << (i ? "Z" : "") << "M" << e.x << " " << e.y;
        } else if (e.isLineTo()) {
            out << "L" << e.x << " " << e.y;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const auto c2 = path.elementAt(i + 1);
            const auto end = path.elementAt(i + 2);
            out << "C" << e.x << " " << e.y << " " << c2.x << " " << c2.y << " " << end.x << " "
                << end.y;
            i += 2;
        }
    }
    out << "Z";
    return data;
}

QString drawSvg(const QString& family) {
    const QPainterPath glyph = glyphPath(family, kSvgSize);
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                   "viewBox=\"0 0 %1 %1\">\n"
                   "<rect width=\"%1\" height=\"%1\" rx=\"%2\" fill=\"%3\"/>\n"
                   "<path fill=\"#ffffff\" fill-rule=\"%4\" d=\"%5\"/>\n</svg>\n")
        .arg(kSvgSize)
        .arg(kSvgSize * kCornerRadius)
        .arg(kTile.name())
        .arg(glyph.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd")
        .arg(svgPathData(glyph));
}

bool writeInto(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir + "/apps/" + name);
    return QDir().mkpath(dir + "/apps") && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FONT.otf HICOLOR_DIR ICON_NAME MASKABLE.png\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        std::fprintf(stderr, "%s: cannot use the font %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString root = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    bool written =
        writeInto(root + "/scalable", name + ".svg", drawSvg(families.first()).toUtf8());
    for (const int size : kPngSizes) {
        const QString dir = root + QString("/%1x%1").arg(size);
        QImage image = drawPng(families.first(), size);
        written = written && QDir().mkpath(dir + "/apps") &&
                  image.save(dir + "/apps/" + name + ".png", "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icons into %s\n", argv[0], argv[2]);
        return 1;
    }
    if (!drawMaskable(families.first()).save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the maskable icon %s\n", argv[0], argv[4]);
        return 1;
    }
    return 0;
}
