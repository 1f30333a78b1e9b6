#include "host/ViewLooks.h"

#include "platform/graphics/UIImage.h"
#include "platform/text/ShortText.h"
#include "platform/text/WipedText.h"

#include <algorithm>
#include <cmath>

const LookRegistry& standardLooks() {
    static const LookRegistry looks = [] {
        LookRegistry made;
        // Their background colour and subviews are all they show (a search bar's field and
        // Cancel button are subviews).
        const LookOf<UIView> backgroundOnly;
        made.add<UIControl>(backgroundOnly);
        made.add<UISearchBar>(backgroundOnly);
        made.add<UIWindow>(backgroundOnly);
        addControlLooks(made);
        addTableLooks(made);
        addBarLooks(made);
        addAlertLooks(made);
        addPickerLooks(made);
        return made;
    }();
    return looks;
}

UIColor rgb(int red, int green, int blue, int alpha) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

CGRect boundsRect(const UIView& view) {
    return CGRectMake(0, 0, view.bounds().width(), view.bounds().height());
}

CGRect adjusted(const CGRect& rect, double left, double top, double right, double bottom) {
    return CGRectMake(rect.minX() + left, rect.minY() + top, rect.width() + right - left,
                      rect.height() + bottom - top);
}

CGRect overlap(const CGRect& a, const CGRect& b) {
    if (a.isEmpty() || b.isEmpty() || a.minX() >= b.maxX() || b.minX() >= a.maxX() ||
        a.minY() >= b.maxY() || b.minY() >= a.maxY()) {
        return {};
    }
    const double x = std::max(a.minX(), b.minX());
    const double y = std::max(a.minY(), b.minY());
    return CGRectMake(x, y, std::min(a.maxX(), b.maxX()) - x, std::min(a.maxY(), b.maxY()) - y);
}

CGSize scaledToFit(CGSize size, CGSize bounds, bool expanding) {
    if (size.width == 0 || size.height == 0) {
        return bounds;
    }
    const double widthAtHeight = bounds.height * size.width / size.height;
    const bool byHeight = expanding ? widthAtHeight >= bounds.width : widthAtHeight <= bounds.width;
    return byHeight ? CGSize{widthAtHeight, bounds.height}
                    : CGSize{bounds.width, bounds.width * size.height / size.width};
}

void fillBackground(PaintContext& ctx, const UIView& view) {
    if (const auto& color = view.backgroundColor(); color && color->alpha > 0) {
        ctx.canvas.fillRect(boundsRect(view), *color);
    }
}

TextRun visibleTextRun(std::string_view text, FontSpec font, const CGRect& rect, long lines,
                       NSTextAlignment alignment) {
    constexpr double kNarrowestGlyph = 0.1; // ems
    constexpr double kLongestCharacter = 4; // bytes of UTF-8
    const double em = std::max(font.size, 1.0);
    const double perLine = std::ceil(std::max(rect.width(), 0.0) / (em * kNarrowestGlyph)) + 1;
    double shownLines = lines == 1 ? 1 : std::ceil(std::max(rect.height(), 0.0) / em) + 1;
    if (lines > 0) {
        shownLines = std::min(shownLines, static_cast<double>(lines));
    }
    const auto limit = static_cast<std::size_t>(
        std::min(perLine * shownLines * kLongestCharacter, static_cast<double>(text.size())));
    const std::string_view shown = leadingText(text, limit);
    std::string cut(shown);
    if (shown.size() < text.size()) {
        cut += "\u2026";
    }
    return {std::move(cut), font, rect.width(), lines, alignment};
}

void drawText(PaintContext& ctx, const CGRect& rect, const std::string& text, FontSpec font,
              const UIColor& color, NSTextAlignment alignment, long lines, bool secret) {
    if (text.empty() || rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    TextRun run = visibleTextRun(text, font, rect, lines, alignment);
    run.secret = secret;
    const WipedOnExit runWiped(run.text);
    const CGSize size = ctx.canvas.textSize(run);
    double x = rect.minX();
    if (lines == 1 && alignment == NSTextAlignment::Center) {
        x = rect.center().x - size.width / 2;
    } else if (lines == 1 && alignment == NSTextAlignment::Right) {
        x = rect.maxX() - size.width;
    }
    Canvas& canvas = ctx.canvas;
    const bool overflows = size.height > rect.height() + 0.5;
    std::optional<CanvasState> clipped;
    if (overflows) {
        clipped.emplace(canvas);
        canvas.clipRect(rect);
    }
    canvas.drawText({x, overflows ? rect.minY() : rect.center().y - size.height / 2}, run, color);
}

void drawImage(PaintContext& ctx, const CGRect& target, const UIImage& image, const CGRect& source,
               const std::optional<UIColor>& tint) {
    if (image.cgImage()) {
        ctx.canvas.drawImage(target, image.cgImage(), source, tint);
    }
}

void drawImageCentred(PaintContext& ctx, const CGRect& rect, const UIImage& image,
                      const std::optional<UIColor>& tint) {
    const auto& bitmap = image.cgImage();
    if (!bitmap) {
        return;
    }
    CGSize size = image.size();
    if (size.width > rect.width() || size.height > rect.height()) {
        size = scaledToFit(size, rect.size);
    }
    const CGRect target = CGRectMake(rect.center().x - size.width / 2,
                                     rect.center().y - size.height / 2, size.width, size.height);
    drawImage(ctx, target, image,
              CGRectMake(0, 0, static_cast<double>(bitmap->width()),
                         static_cast<double>(bitmap->height())),
              tint);
}

void drawChevron(Canvas& canvas, CGPoint centre, double height, bool right, const UIColor& color,
                 double width) {
    const double half = height / 2;
    const double reach = (right ? 1 : -1) * half * 0.6;
    canvas.drawPolyline({{centre.x - reach / 2, centre.y - half},
                         {centre.x + reach / 2, centre.y},
                         {centre.x - reach / 2, centre.y + half}},
                        {color, width, LineEnds::Round});
}
