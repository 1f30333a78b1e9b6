// Looks of lists: the scroll indicator, and of table rows the highlight while held or
// selected, separators and accessories. Headers are labels and the delete confirmation is a
// button; their looks come from LooksControls.
#include "host/ViewLooks.h"
#include "platform/forms/FormCells.h"
#include "platform/views/UITableView.h"

namespace {
const UIColor kHighlight = rgb(217, 217, 217);
const UIColor kSeparator = rgb(200, 199, 204);
const UIColor kChevronGray = rgb(199, 199, 204);
const UIColor kIndicator = rgb(0, 0, 0, 90);
constexpr double kSeparatorInset = 15;

void scrollIndicatorOverlay(PaintContext& ctx, UIScrollView& scroll) {
    const double alpha = scroll.scrollIndicatorAlpha(ctx.now);
    const auto rect = alpha > 0 ? scroll.verticalScrollIndicatorRect() : std::nullopt;
    if (!rect) {
        return;
    }
    Canvas& canvas = ctx.canvas;
    const CanvasState state(canvas);
    canvas.multiplyOpacity(alpha);
    canvas.drawRoundedRect(*rect, UIScrollView::kIndicatorWidth / 2, {kIndicator, {}});
}

void cellContent(PaintContext& ctx, UITableViewCell& cell) {
    if ((cell.isSelected() || cell.isHighlighted()) &&
        cell.selectionStyle() != UITableViewCellSelectionStyle::None) {
        ctx.canvas.fillRect(boundsRect(cell), kHighlight);
    }
}

void drawCheckmark(Canvas& canvas, CGPoint centre, const UIColor& color) {
    canvas.drawPolyline({{centre.x - 6, centre.y + 0},
                         {centre.x - 2, centre.y + 4.5},
                         {centre.x + 6, centre.y - 5}},
                        {color, 2.2, LineEnds::Round});
}

void cellOverlay(PaintContext& ctx, UITableViewCell& cell) {
    Canvas& canvas = ctx.canvas;
    const CGRect rect = boundsRect(cell);
    if (!cell.isEditing() && cell.swipeOffset() == 0) {
        const CGPoint accessory{rect.maxX() - 18, rect.center().y};
        switch (cell.accessoryType()) {
        case UITableViewCellAccessoryType::DisclosureIndicator:
            drawChevron(canvas, accessory, 13, true, kChevronGray, 2.2);
            break;
        case UITableViewCellAccessoryType::Checkmark:
            drawCheckmark(canvas, accessory, cell.tintColor());
            break;
        case UITableViewCellAccessoryType::None:
            break;
        }
    }
    canvas.drawLine({kSeparatorInset, rect.maxY() - 0.25}, {rect.maxX(), rect.maxY() - 0.25},
                    {kSeparator, 0.5});
}
} // namespace

void addTableLooks(LookRegistry& looks) {
    const LookOf<UITableViewCell> row{cellContent, cellOverlay};
    looks.add<UITableViewCell>(row);
    looks.add<FormCell>(row);
    looks.add<FormValueCell>(row);
    looks.add<FormTextCell>(row);
    const LookOf<UIScrollView> scrolling{nullptr, scrollIndicatorOverlay};
    looks.add<UIScrollView>(scrolling);
    looks.add<UITableView>(scrolling);
}
