#pragma once

#include <QPainter>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

// A text shaped and broken into lines once, in a system raw font, drawn as often as needed.
class LaidOutText {
  public:
    // One line (as long as the text) or lines wrapped to `width`, aligned within it.
    LaidOutText(const QString& text, const QRawFont& font, double width, bool oneLine,
                Qt::Alignment alignment);
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    QSizeF size() const { return size_; }
    // The widest line's advance, without the trailing spaces.
    double naturalWidth() const;
    // In the painter's pen, top left at `topLeft`.
    void draw(QPainter& painter, QPointF topLeft) const;

  private:
    QTextLayout layout_;
    QSizeF size_;
};
