#include "host-qt/LaidOutText.h"

#include "host-qt/WipedQString.h"

#include <QPaintDevice>
#include <QTextLine>
#include <QTransform>
#include <cmath>

namespace {
// Longer than any line: Qt treats such a line as unbounded and does not align it.
constexpr double kUnboundedWidth = 1e9;
} // namespace

LaidOutText::LaidOutText(const QString& text, const QRawFont& font, double width, bool oneLine,
                         Qt::Alignment alignment) {
    layout_.setRawFont(font);
    layout_.setText(text);
    QTextOption option(alignment);
    option.setWrapMode(oneLine ? QTextOption::NoWrap : QTextOption::ManualWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    // Lines stacked as QStaticText stacks them.
    double height = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(oneLine ? kUnboundedWidth : width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (line.leading() < 0) {
            height += std::ceil(line.leading());
        }
    }
    layout_.endLayout();
    size_ = layout_.boundingRect().size();
}

double LaidOutText::naturalWidth() const {
    double widest = 0;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        widest = std::max(widest, layout_.lineAt(i).naturalTextWidth());
    }
    return widest;
}

QStringList LaidOutText::lines() const {
    QStringList texts;
    const QString text = layout_.text();
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        QString shown = text.mid(line.textStart(), line.textLength());
        shown.remove(QChar::LineSeparator);
        texts.push_back(shown);
    }
    return texts;
}

void LaidOutText::draw(QPainter& painter, QPointF topLeft) const {
    // As QStaticText draws: glyphs placed from the origin through the painter's scale and
    // rotation, then moved to the text's device position rounded down to Qt's 1/64 pixel.
    // Placed through the whole transform instead, a glyph under a fractional scale can land
    // on the next subpixel position.
    const QTransform world = painter.worldTransform();
    const QPointF at = painter.deviceTransform().map(topLeft);
    const double ratio = painter.device()->devicePixelRatio();
    const auto fixed = [ratio](double device) { return std::trunc(device * 64) / 64 / ratio; };
    painter.setWorldTransform(QTransform(world.m11(), world.m12(), world.m21(), world.m22(),
                                         fixed(at.x()), fixed(at.y())));
    layout_.draw(&painter, QPointF());
    painter.setWorldTransform(world);
}

void LaidOutText::wipe() {
    QString text = layout_.text();
    wipeShared(text);
    layout_.clearLayout();
}
