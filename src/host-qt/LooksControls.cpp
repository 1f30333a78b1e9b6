// Looks of labels, image views, buttons, text fields and sliders.
#include "host-qt/TextCache.h"
#include "host-qt/ViewLooks.h"
#include "platform/controllers/UINavigationBar.h"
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

void labelContent(PaintContext& ctx, UIView& view) {
    auto* label = dynamic_cast<UILabel*>(&view);
    if (!label || !label->text()) {
        return;
    }
    QRectF rect = boundsRect(view);
    // A section header is a label straight inside a table; its text sits at the row margin.
    if (dynamic_cast<UITableView*>(view.superview())) {
        rect.adjust(15, 0, -15, 0);
    }
    drawText(ctx, rect, *label->text(), systemFont(label->fontSize(), label->isBold()),
             toQColor(label->textColor()), label->textAlignment(), label->numberOfLines());
}

QRectF imageRect(UIViewContentMode mode, const QRectF& bounds, QSizeF natural) {
    if (natural.isEmpty()) {
        return bounds;
    }
    switch (mode) {
    case UIViewContentMode::ScaleToFill:
        return bounds;
    case UIViewContentMode::ScaleAspectFit:
        natural.scale(bounds.size(), Qt::KeepAspectRatio);
        break;
    case UIViewContentMode::ScaleAspectFill:
        natural.scale(bounds.size(), Qt::KeepAspectRatioByExpanding);
        break;
    case UIViewContentMode::Center:
        break;
    }
    return {bounds.center().x() - natural.width() / 2, bounds.center().y() - natural.height() / 2,
            natural.width(), natural.height()};
}

void imageContent(PaintContext& ctx, UIView& view) {
    auto* imageView = dynamic_cast<UIImageView*>(&view);
    if (!imageView || !imageView->image() || !imageView->image()->cgImage()) {
        return;
    }
    const UIImage& image = *imageView->image();
    const QRectF bounds = boundsRect(view);
    const QRectF target = imageRect(imageView->contentMode(), bounds,
                                    QSizeF(image.size().width, image.size().height));
    // Only the part that lands inside the view is drawn: aspect fill crops, it does not spill.
    const QRectF shown = target.intersected(bounds);
    if (shown.isEmpty()) {
        return;
    }
    const double sx = static_cast<double>(image.cgImage()->width()) / target.width();
    const double sy = static_cast<double>(image.cgImage()->height()) / target.height();
    const QRectF source((shown.x() - target.x()) * sx, (shown.y() - target.y()) * sy,
                        shown.width() * sx, shown.height() * sy);
    const bool shape = image.renderingMode() == UIImageRenderingMode::AlwaysTemplate;
    drawImage(ctx, shown, image, source,
              shape ? std::optional<UIColor>(view.tintColor()) : std::nullopt);
}

bool isCellEditControl(const UIButton& button) {
    auto* cell = dynamic_cast<UITableViewCell*>(button.superview());
    return cell && cell->editControl().get() == &button;
}

// "‹ Title" in the bar's tint, with the text the bar's layout left room for.
void drawBackButton(PaintContext& ctx, UINavigationBackButton& button) {
    const QRectF rect = boundsRect(button);
    const QColor color = toQColor(button.currentTitleColor());
    drawChevron(ctx.painter, {rect.left() + 8, rect.center().y()}, 20, false, color, 3);
    const FontSpec font = NavigationBarLayout::kButtonFont;
    drawText(ctx, rect.adjusted(NavigationBarLayout::kBackChevronWidth, 0, 0, 0),
             button.shownText(), systemFont(font.size, font.bold), color, NSTextAlignment::Left);
}

// The red minus that a row shows in edit mode.
void drawRemoveControl(PaintContext& ctx, UIButton& button) {
    const QRectF rect = boundsRect(button);
    const QPointF centre(rect.left() + 22, rect.center().y());
    QPainter& p = ctx.painter;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 59, 48));
    p.drawEllipse(centre, 11, 11);
    p.fillRect(QRectF(centre.x() - 6, centre.y() - 1.25, 12, 2.5), Qt::white);
}

// The image and the title side by side, centred together.
void drawImageAndTitle(PaintContext& ctx, UIButton& button) {
    const QRectF rect = boundsRect(button);
    const auto image = button.currentImage();
    const std::string title = button.currentTitle().value_or("");
    // The title label carries the title's font, as the interface file or the app set it.
    const auto& label = button.titleLabel();
    const QFont font = systemFont(label->fontSize(), label->isBold());
    const double titleWidth = title.empty() ? 0
                                            : ctx.texts
                                                  .layout(QString::fromStdString(title), font,
                                                          rect.width(), 1, NSTextAlignment::Left)
                                                  .size()
                                                  .width();
    const double imageWidth = image ? image->size().width : 0;
    double x = image ? rect.center().x() - std::min(rect.width(), imageWidth + titleWidth) / 2
                     : rect.left();
    if (image) {
        const bool system = button.buttonType() == UIButtonType::System;
        drawImageCentred(ctx,
                         QRectF(x, rect.top(), std::min(imageWidth, rect.width()), rect.height()),
                         *image, imageTint(*image, system, button.tintColor()));
        x += imageWidth;
    }
    drawText(ctx, QRectF(x, rect.top(), rect.right() - x, rect.height()), title, font,
             toQColor(button.currentTitleColor()),
             image ? NSTextAlignment::Left : NSTextAlignment::Center);
}

void buttonContent(PaintContext& ctx, UIView& view) {
    auto* button = dynamic_cast<UIButton*>(&view);
    if (!button) {
        return;
    }
    QPainter& p = ctx.painter;
    p.save();
    if (!button->isEnabled()) {
        p.setOpacity(p.opacity() * 0.35);
    } else if (button->isHighlighted()) {
        p.setOpacity(p.opacity() * 0.3);
    }
    if (auto* back = dynamic_cast<UINavigationBackButton*>(button)) {
        drawBackButton(ctx, *back);
    } else if (isCellEditControl(*button)) {
        drawRemoveControl(ctx, *button);
    } else {
        drawImageAndTitle(ctx, *button);
    }
    p.restore();
}

bool inSearchBar(const UIView& view) {
    for (const UIView* v = view.superview(); v; v = v->superview()) {
        if (dynamic_cast<const UISearchBar*>(v)) {
            return true;
        }
    }
    return false;
}

void drawMagnifier(QPainter& p, QPointF centre, const QColor& color) {
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre + QPointF(-1.5, -1.5), 4.5, 4.5);
    p.drawLine(centre + QPointF(1.8, 1.8), centre + QPointF(5.5, 5.5));
}

// A rounded or framed field fills itself (white unless it has a colour); a borderless field
// shows only its background colour, so its text reads on whatever lies beneath.
void drawFieldBorder(QPainter& p, const UITextField& field, const QRectF& rect, bool search) {
    const QRectF edge = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const auto fill = field.backgroundColor();
    switch (field.borderStyle()) {
    case UITextBorderStyle::None:
        if (fill && fill->alpha > 0) {
            p.fillRect(rect, toQColor(*fill));
        }
        return;
    case UITextBorderStyle::RoundedRect:
        p.setPen(search ? QPen(Qt::NoPen) : QPen(QColor(204, 204, 209), 1));
        p.setBrush(toQColor(fill.value_or(UIColor::whiteColor())));
        p.drawRoundedRect(edge, 6, 6);
        return;
    case UITextBorderStyle::Line:
    case UITextBorderStyle::Bezel:
        p.setPen(QPen(field.borderStyle() == UITextBorderStyle::Line ? QColor(Qt::black)
                                                                     : QColor(142, 142, 147),
                      1));
        p.setBrush(toQColor(fill.value_or(UIColor::whiteColor())));
        p.drawRect(edge);
        return;
    }
}

void textFieldContent(PaintContext& ctx, UIView& view) {
    auto* field = dynamic_cast<UITextField*>(&view);
    if (!field) {
        return;
    }
    QPainter& p = ctx.painter;
    const QRectF rect = boundsRect(view);
    const bool search = inSearchBar(view);
    drawFieldBorder(p, *field, rect, search);
    const QRectF textRect = textFieldTextRect(view);
    if (search) {
        drawMagnifier(p, {rect.left() + 14, rect.center().y()}, QColor(142, 142, 147));
    }
    if (ctx.fieldOverlayShown && field->isFirstResponder()) {
        return; // the live line edit shows the text, cursor and selection
    }
    const QFont font = systemFont(field->fontSize());
    if (field->text().empty()) {
        drawText(ctx, textRect, field->placeholder().value_or(""), font, placeholderColor(),
                 field->textAlignment());
        return;
    }
    std::string shown = field->text();
    if (field->isSecureTextEntry()) {
        shown = QString(QString::fromStdString(shown).toUcs4().size(), QChar(0x2022)).toStdString();
    }
    drawText(ctx, textRect, shown, font, toQColor(field->textColor()), field->textAlignment());
}

void sliderContent(PaintContext& ctx, UIView& view) {
    auto* slider = dynamic_cast<UISlider*>(&view);
    if (!slider) {
        return;
    }
    QPainter& p = ctx.painter;
    const QRectF rect = boundsRect(view);
    const double y = rect.center().y();
    const double left = slider->xForValue(slider->minimumValue());
    const double right = slider->xForValue(slider->maximumValue());
    const double thumb = slider->xForValue(slider->value());
    p.save();
    if (!slider->isEnabled()) {
        p.setOpacity(p.opacity() * 0.35);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(view.tintColor()));
    p.drawRoundedRect(QRectF(left, y - 1, thumb - left, 2), 1, 1);
    p.setBrush(QColor(183, 183, 183));
    p.drawRoundedRect(QRectF(thumb, y - 1, right - thumb, 2), 1, 1);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(thumb, y), 13, 13);
    p.restore();
}
} // namespace

QRectF textFieldTextRect(const UIView& field) {
    const QRectF rect = boundsRect(field);
    const double left = inSearchBar(field) ? kSearchIconWidth + kFieldInset : kFieldInset;
    return rect.adjusted(left, 0, -kFieldInset, 0);
}

QColor placeholderColor() {
    return {179, 179, 185};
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

void addControlLooks(LookTable& table) {
    table["label"] = {labelContent};
    table["image"] = {imageContent};
    table["button"] = {buttonContent};
    table["barButton"] = {buttonContent};
    table["textField"] = {textFieldContent, nullptr, true};
    table["slider"] = {sliderContent};
}
