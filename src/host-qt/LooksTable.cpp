// Looks of lists: the scroll indicator, and of table rows the highlight while held or
// selected, separators and accessories. Headers are labels and the delete confirmation is a
// button; their looks come from LooksControls.
#include "host-qt/ViewLooks.h"
#include "platform/views/UITableView.h"

#include <QPainterPath>

namespace {
const QColor kHighlight(217, 217, 217);
const QColor kSeparator(200, 199, 204);
const QColor kChevronGray(199, 199, 204);
const QColor kIndicator(0, 0, 0, 90);
constexpr double kSeparatorInset = 15;

void scrollIndicatorOverlay(PaintContext& ctx, UIView& view) {
    auto* scroll = dynamic_cast<UIScrollView*>(&view);
    const double alpha = scroll ? scroll->scrollIndicatorAlpha(ctx.now) : 0;
    const auto rect = alpha > 0 ? scroll->verticalScrollIndicatorRect() : std::nullopt;
    if (!rect) {
        return;
    }
    QPainter& p = ctx.painter;
    p.save();
    p.setOpacity(p.opacity() * alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(kIndicator);
    const double radius = UIScrollView::kIndicatorWidth / 2;
    p.drawRoundedRect(QRectF(rect->minX(), rect->minY(), rect->width(), rect->height()), radius,
                      radius);
    p.restore();
}

void cellContent(PaintContext& ctx, UIView& view) {
    auto* cell = dynamic_cast<UITableViewCell*>(&view);
    if (cell && (cell->isSelected() || cell->isHighlighted()) &&
        cell->selectionStyle() != UITableViewCellSelectionStyle::None) {
        ctx.painter.fillRect(boundsRect(view), kHighlight);
    }
}

void drawCheckmark(QPainter& p, QPointF centre, const QColor& color) {
    QPainterPath path;
    path.moveTo(centre + QPointF(-6, 0));
    path.lineTo(centre + QPointF(-2, 4.5));
    path.lineTo(centre + QPointF(6, -5));
    QPen pen(color, 2.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void cellOverlay(PaintContext& ctx, UIView& view) {
    auto* cell = dynamic_cast<UITableViewCell*>(&view);
    if (!cell) {
        return;
    }
    QPainter& p = ctx.painter;
    const QRectF rect = boundsRect(view);
    if (!cell->isEditing() && cell->swipeOffset() == 0) {
        const QPointF accessory(rect.right() - 18, rect.center().y());
        switch (cell->accessoryType()) {
        case UITableViewCellAccessoryType::DisclosureIndicator:
            drawChevron(p, accessory, 13, true, kChevronGray, 2.2);
            break;
        case UITableViewCellAccessoryType::Checkmark:
            drawCheckmark(p, accessory, toQColor(cell->tintColor()));
            break;
        case UITableViewCellAccessoryType::None:
            break;
        }
    }
    p.setPen(QPen(kSeparator, 0.5));
    p.drawLine(QPointF(kSeparatorInset, rect.bottom() - 0.25),
               QPointF(rect.right(), rect.bottom() - 0.25));
}
} // namespace

void addTableLooks(LookTable& table) {
    table["cell"] = {cellContent, cellOverlay};
    table["scrollView"] = {nullptr, scrollIndicatorOverlay};
    table["table"] = {nullptr, scrollIndicatorOverlay};
}
