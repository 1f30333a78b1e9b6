#pragma once

#include <QPainter>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

// A text shaped and broken into lines once, in a system raw font, drawn as often as needed.
class LaidOutText {
  public:
    // One line (as long as the text), or lines broken at the line separators (U+2028) the text
    // holds, aligned within `width`.
    LaidOutText(const QString& text, const QRawFont& font, double width, bool oneLine,
                Qt::Alignment alignment);
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    QSizeF size() const { return size_; }
    // The widest line's advance, without the trailing spaces.
    double naturalWidth() const;
    // The lines' texts, as laid out.
    QStringList lines() const;
    // In the painter's pen, top left at `topLeft`.
    void draw(QPainter& painter, QPointF topLeft) const;
    // Overwrites the text where the layout holds it, for a secret's layout about to go.
    void wipe();

  private:
    QTextLayout layout_;
    QSizeF size_;
};
