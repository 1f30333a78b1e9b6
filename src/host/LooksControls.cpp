// Looks of labels, image views, buttons, text fields and sliders.
#include "host/ViewLooks.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/text/Utf8.h"
#include "platform/text/WipedText.h"
#include "platform/views/UIButton.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"

namespace {
constexpr double kFieldInset = 7;
constexpr double kSearchIconWidth = 22;

void labelContent(PaintContext& ctx, UILabel& label) {
    if (!label.text()) {
        return;
    }
    CGRect rect = boundsRect(label);
    // A section header is a label straight inside a table; its text sits at the row margin.
    if (dynamic_cast<UITableView*>(label.superview())) {
        rect = adjusted(rect, 15, 0, -15, 0);
    }
    drawText(ctx, rect, *label.text(), {label.fontSize(), label.isBold()}, label.textColor(),
             label.textAlignment(), label.numberOfLines());
}

CGRect imageRect(UIViewContentMode mode, const CGRect& bounds, CGSize natural) {
    if (natural.width <= 0 || natural.height <= 0) {
        return bounds;
    }
    switch (mode) {
    case UIViewContentMode::ScaleToFill:
        return bounds;
    case UIViewContentMode::ScaleAspectFit:
        natural = scaledToFit(natural, bounds.size);
        break;
    case UIViewContentMode::ScaleAspectFill:
        natural = scaledToFit(natural, bounds.size, true);
        break;
    case UIViewContentMode::Center:
        break;
    }
    return CGRectMake(bounds.center().x - natural.width / 2, bounds.center().y - natural.height / 2,
                      natural.width, natural.height);
}

void imageContent(PaintContext& ctx, UIImageView& imageView) {
    if (!imageView.image() || !imageView.image()->cgImage()) {
        return;
    }
    const UIImage& image = *imageView.image();
    const CGRect bounds = boundsRect(imageView);
    const CGRect target = imageRect(imageView.contentMode(), bounds, image.size());
    // Only the part that lands inside the view is drawn: aspect fill crops, it does not spill.
    const CGRect shown = overlap(target, bounds);
    if (shown.isEmpty()) {
        return;
    }
    const double sx = static_cast<double>(image.cgImage()->width()) / target.width();
    const double sy = static_cast<double>(image.cgImage()->height()) / target.height();
    const CGRect source =
        CGRectMake((shown.minX() - target.minX()) * sx, (shown.minY() - target.minY()) * sy,
                   shown.width() * sx, shown.height() * sy);
    const bool shape = image.renderingMode() == UIImageRenderingMode::AlwaysTemplate;
    drawImage(ctx, shown, image, source,
              shape ? std::optional<UIColor>(imageView.tintColor()) : std::nullopt);
}

bool isCellEditControl(const UIButton& button) {
    auto* cell = dynamic_cast<UITableViewCell*>(button.superview());
    return cell && cell->editControl().get() == &button;
}

// A button shows dimmer while it is disabled or held.
void dimAsState(Canvas& canvas, const UIControl& button) {
    if (!button.isEnabled()) {
        canvas.multiplyOpacity(0.35);
    } else if (button.isHighlighted()) {
        canvas.multiplyOpacity(0.3);
    }
}

// "‹ Title" in the bar's tint, with the text the bar's layout left room for.
void backButtonContent(PaintContext& ctx, UINavigationBackButton& button) {
    const CanvasState state(ctx.canvas);
    dimAsState(ctx.canvas, button);
    const CGRect rect = boundsRect(button);
    const UIColor color = button.currentTitleColor();
    drawChevron(ctx.canvas, {rect.minX() + 8, rect.center().y}, 20, false, color, 3);
    drawText(ctx, adjusted(rect, NavigationBarLayout::kBackChevronWidth, 0, 0, 0),
             button.shownText(), NavigationBarLayout::kButtonFont, color, NSTextAlignment::Left);
}

// The red minus that a row shows in edit mode.
void drawRemoveControl(PaintContext& ctx, UIButton& button) {
    const CGRect rect = boundsRect(button);
    const CGPoint centre{rect.minX() + 22, rect.center().y};
    ctx.canvas.drawEllipse(centre, 11, 11, {rgb(255, 59, 48), {}});
    ctx.canvas.fillRect(CGRectMake(centre.x - 6, centre.y - 1.25, 12, 2.5), UIColor::whiteColor());
}

// The image and the title side by side, centred together.
void drawImageAndTitle(PaintContext& ctx, UIButton& button) {
    const CGRect rect = boundsRect(button);
    const auto image = button.currentImage();
    const std::string title = button.currentTitle().value_or("");
    // The title label carries the title's font, as the interface file or the app set it.
    const auto& label = button.titleLabel();
    const FontSpec font{label->fontSize(), label->isBold()};
    const double titleWidth =
        title.empty()
            ? 0
            : ctx.canvas.textSize(visibleTextRun(title, font, rect, 1, NSTextAlignment::Left))
                  .width;
    const double imageWidth = image ? image->size().width : 0;
    double x =
        image ? rect.center().x - std::min(rect.width(), imageWidth + titleWidth) / 2 : rect.minX();
    if (image) {
        const bool system = button.buttonType() == UIButtonType::System;
        drawImageCentred(
            ctx, CGRectMake(x, rect.minY(), std::min(imageWidth, rect.width()), rect.height()),
            *image, imageTint(*image, system, button.tintColor()));
        x += imageWidth;
    }
    drawText(ctx, CGRectMake(x, rect.minY(), rect.maxX() - x, rect.height()), title, font,
             button.currentTitleColor(), image ? NSTextAlignment::Left : NSTextAlignment::Center);
}

void buttonContent(PaintContext& ctx, UIButton& button) {
    const CanvasState state(ctx.canvas);
    dimAsState(ctx.canvas, button);
    if (isCellEditControl(button)) {
        drawRemoveControl(ctx, button);
    } else {
        drawImageAndTitle(ctx, button);
    }
}

bool inSearchBar(const UIView& view) {
    for (const UIView* v = view.superview(); v; v = v->superview()) {
        if (dynamic_cast<const UISearchBar*>(v)) {
            return true;
        }
    }
    return false;
}

void drawMagnifier(Canvas& canvas, CGPoint centre, const UIColor& color) {
    const Stroke stroke{color, 1.6};
    canvas.drawEllipse({centre.x - 1.5, centre.y - 1.5}, 4.5, 4.5, {std::nullopt, stroke});
    canvas.drawLine({centre.x + 1.8, centre.y + 1.8}, {centre.x + 5.5, centre.y + 5.5}, stroke);
}

// A rounded or framed field fills itself (white unless it has a colour); a borderless field
// shows only its background colour, so its text reads on whatever lies beneath.
void drawFieldBorder(Canvas& canvas, const UITextField& field, const CGRect& rect, bool search) {
    const CGRect edge = adjusted(rect, 0.5, 0.5, -0.5, -0.5);
    const auto fill = field.backgroundColor();
    const UIColor inside = fill.value_or(UIColor::whiteColor());
    switch (field.borderStyle()) {
    case UITextBorderStyle::None:
        if (fill && fill->alpha > 0) {
            canvas.fillRect(rect, *fill);
        }
        return;
    case UITextBorderStyle::RoundedRect:
        canvas.drawRoundedRect(
            edge, 6,
            {inside, search ? std::nullopt : std::optional<Stroke>(Stroke{rgb(204, 204, 209), 1})});
        return;
    case UITextBorderStyle::Line:
    case UITextBorderStyle::Bezel:
        canvas.drawRect(edge, {inside, Stroke{field.borderStyle() == UITextBorderStyle::Line
                                                  ? UIColor::blackColor()
                                                  : rgb(142, 142, 147),
                                              1}});
        return;
    }
}

// A secure field shows one bullet per character it holds.
std::string bullets(std::string_view text) {
    std::string shown;
    for (std::size_t pos = 0; pos < text.size();) {
        decodeUtf8(text, pos);
        shown += "\u2022";
    }
    return shown;
}

void textFieldContent(PaintContext& ctx, UITextField& field) {
    const CGRect rect = boundsRect(field);
    const bool search = inSearchBar(field);
    drawFieldBorder(ctx.canvas, field, rect, search);
    const CGRect textRect = textFieldTextRect(field);
    if (search) {
        drawMagnifier(ctx.canvas, {rect.minX() + 14, rect.center().y}, rgb(142, 142, 147));
    }
    if (ctx.fieldOverlayShown && field.isFirstResponder()) {
        return; // the live line edit shows the text, cursor and selection
    }
    const FontSpec font{field.fontSize()};
    if (field.text().empty()) {
        drawText(ctx, textRect, field.placeholder().value_or(""), font, placeholderColor(),
                 field.textAlignment());
        return;
    }
    std::string shown = field.isSecureTextEntry() ? bullets(field.text()) : field.text();
    const WipedOnExit shownWiped(shown);
    drawText(ctx, textRect, shown, font, field.textColor(), field.textAlignment(), 1,
             field.isSensitiveInput());
}

void sliderContent(PaintContext& ctx, UISlider& slider) {
    Canvas& canvas = ctx.canvas;
    const CGRect rect = boundsRect(slider);
    const double y = rect.center().y;
    const double left = slider.xForValue(slider.minimumValue());
    const double right = slider.xForValue(slider.maximumValue());
    const double thumb = slider.xForValue(slider.value());
    const CanvasState state(canvas);
    if (!slider.isEnabled()) {
        canvas.multiplyOpacity(0.35);
    }
    canvas.drawRoundedRect(CGRectMake(left, y - 1, thumb - left, 2), 1, {slider.tintColor(), {}});
    canvas.drawRoundedRect(CGRectMake(thumb, y - 1, right - thumb, 2), 1, {rgb(183, 183, 183), {}});
    canvas.drawEllipse({thumb, y}, 13, 13, {UIColor::whiteColor(), Stroke{rgb(0, 0, 0, 40), 1}});
}
} // namespace

CGRect textFieldTextRect(const UIView& field) {
    const CGRect rect = boundsRect(field);
    const double left = inSearchBar(field) ? kSearchIconWidth + kFieldInset : kFieldInset;
    return adjusted(rect, left, 0, -kFieldInset, 0);
}

UIColor placeholderColor() {
    return rgb(179, 179, 185);
}

// The desktop's focus ring: a translucent blue band just outside the control.
void drawFocusRing(PaintContext& ctx, const UIView& view) {
    constexpr double kWidth = 3;
    const double outside = kWidth / 2 + 0.5;
    ctx.canvas.drawRoundedRect(adjusted(boundsRect(view), -outside, -outside, outside, outside),
                               6 + outside, {std::nullopt, Stroke{rgb(0, 122, 255, 150), kWidth}});
}

std::optional<UIColor> imageTint(const UIImage& image, bool systemControl, const UIColor& tint) {
    switch (image.renderingMode()) {
    case UIImageRenderingMode::AlwaysOriginal:
        return std::nullopt;
    case UIImageRenderingMode::AlwaysTemplate:
        return tint;
    case UIImageRenderingMode::Automatic:
        break;
    }
    return systemControl ? std::optional<UIColor>(tint) : std::nullopt;
}

void addControlLooks(LookRegistry& looks) {
    looks.add<UILabel>({labelContent});
    looks.add<UIImageView>({imageContent});
    const LookOf<UIButton> button{buttonContent};
    looks.add<UIButton>(button);
    looks.add<UIBarButtonItemView>(button);
    looks.add<UINavigationBackButton>({backButtonContent});
    looks.add<UITextField>({textFieldContent, nullptr, true});
    looks.add<UISlider>({sliderContent});
}
