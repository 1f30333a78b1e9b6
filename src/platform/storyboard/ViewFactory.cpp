/*
 * Makes one view from an element of a checked document. makeView picks the `make` overload that
 * matches the type held in element.details, and then applies the look that all elements share.
 * makeCell goes through makeView and then sizes the cell's content view. Most optional values are
 * applied only if the file gives them, so that otherwise the view's own default stays.
 */
#include "platform/storyboard/ViewFactory.h"

#include "platform/ClassRegistry.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UISlider.h"

namespace ViewFactory {

namespace {

// An app class the checks found to be a kind of T; the platform's own class stands in should
// its registration claim a base it does not have.
template <class T, class... Fallback>
std::shared_ptr<T> makeRegistered(const std::string& className, Fallback&&... fallback) {
    // The cast gives null both when the registry returns null and when the object is no T, so
    // either case ends in the fallback. The extra arguments reach the fallback alone: an object
    // from the registry never sees them.
    if (auto made = std::dynamic_pointer_cast<T>(ClassRegistry::shared().make(className))) {
        return made;
    }
    return std::make_shared<T>(std::forward<Fallback>(fallback)...);
}

// Runs after the view is made, so it has the last word. Mask, tag, hidden and alpha are written
// even when the file leaves them out: a class whose constructor sets alpha to 0.5 ends up with 1.
// The optional fields leave such a choice alone.
void applyLook(UIView& view, const ViewLook& look, CGRect defaultFrame) {
    view.setFrame(look.frame.value_or(defaultFrame));
    view.setAutoresizingMask(look.autoresizingMask);
    view.setTag(look.tag);
    view.setHidden(look.hidden);
    view.setAlpha(look.alpha);
    if (look.backgroundColor) {
        view.setBackgroundColor(look.backgroundColor);
    }
    if (look.tintColor) {
        view.setTintColor(look.tintColor);
    }
    if (look.clipsToBounds) {
        view.setClipsToBounds(*look.clipsToBounds);
    }
    if (look.userInteractionEnabled) {
        view.setUserInteractionEnabled(*look.userInteractionEnabled);
    }
    if (look.accessibilityLabel) {
        view.setAccessibilityLabel(look.accessibilityLabel);
    }
    if (look.accessibilityIdentifier) {
        view.setAccessibilityIdentifier(look.accessibilityIdentifier);
    }
}

// A template, so that labels and text fields can share it through setters of the same names.
// Buttons do not use it, as their colour is set per state and their font size on the title label.
template <class Text> void applyTextLook(Text& view, const TextLook& look) {
    if (look.color) {
        view.setTextColor(*look.color);
    }
    if (look.fontSize) {
        view.setFontSize(*look.fontSize);
    }
    if (look.alignment) {
        view.setTextAlignment(*look.alignment);
    }
}

// The details are empty and serve only to select this overload; the class name decides what is
// made.
std::shared_ptr<UIView> make(const ElementDecl& e, const PlainViewDetails&) {
    return makeRegistered<UIView>(e.className);
}

// A container is a plain UIView whatever its className says. The scene named in its details is not
// looked at here.
std::shared_ptr<UIView> make(const ElementDecl&, const ContainerDetails&) {
    return std::make_shared<UIView>();
}

std::shared_ptr<UIView> make(const ElementDecl&, const LabelDetails& d) {
    auto label = std::make_shared<UILabel>();
    label->setText(d.text);
    applyTextLook(*label, d.textLook);
    if (d.numberOfLines) {
        label->setNumberOfLines(*d.numberOfLines);
    }
    label->setBold(d.bold);
    return label;
}

std::shared_ptr<UIView> make(const ElementDecl&, const ImageViewDetails& d) {
    auto imageView = std::make_shared<UIImageView>();
    if (d.imageName) {
        imageView->setImage(UIImage::imageNamed(*d.imageName));
    }
    if (d.contentMode) {
        imageView->setContentMode(*d.contentMode);
    }
    return imageView;
}

// The type can be given only at construction here, so it comes first. Title, image and title
// colour are set for the normal state alone.
std::shared_ptr<UIView> make(const ElementDecl&, const ButtonDetails& d) {
    auto button = std::make_shared<UIButton>(d.type);
    if (d.title) {
        button->setTitleForState(d.title, UIControlStateNormal);
    }
    if (d.imageName) {
        button->setImageForState(UIImage::imageNamed(*d.imageName), UIControlStateNormal);
    }
    if (d.textLook.color) {
        button->setTitleColorForState(d.textLook.color, UIControlStateNormal);
    }
    if (d.textLook.fontSize) {
        button->titleLabel()->setFontSize(*d.textLook.fontSize);
    }
    button->setEnabled(d.enabled);
    button->setSelected(d.selected);
    return button;
}

// The delegate in the details is a name to be resolved among the scene's objects, so it is left
// alone here; the same holds for search bars.
std::shared_ptr<UIView> make(const ElementDecl&, const TextFieldDetails& d) {
    auto field = std::make_shared<UITextField>();
    // Fields laid out in the interface file are rounded, as the phone's layout editor makes them.
    field->setBorderStyle(UITextBorderStyle::RoundedRect);
    field->setText(d.text.value_or(""));
    field->setPlaceholder(d.placeholder);
    applyTextLook(*field, d.textLook);
    if (d.returnKeyType) {
        field->setReturnKeyType(*d.returnKeyType);
    }
    field->setEnabled(d.enabled);
    return field;
}

std::shared_ptr<UIView> make(const ElementDecl&, const SearchBarDetails& d) {
    auto bar = std::make_shared<UISearchBar>();
    bar->setText(d.text.value_or(""));
    bar->setPlaceholder(d.placeholder);
    bar->setShowsCancelButton(d.showsCancelButton);
    return bar;
}

std::shared_ptr<UIView> make(const ElementDecl&, const SliderDetails& d) {
    auto slider = std::make_shared<UISlider>();
    slider->setMinimumValue(d.minimumValue);
    // The range is set before the value. A slider that clamps would otherwise judge the value by
    // its old range: with a file range of 0 to 10 and a value of 5, an old range of 0 to 1 would
    // cut it to 1.
    slider->setMaximumValue(d.maximumValue);
    slider->setValue(d.value);
    slider->setContinuous(d.continuous);
    slider->setEnabled(d.enabled);
    return slider;
}

// Takes only the style and row height from the details; the sections, prototypes, data source and
// delegate are not applied here.
std::shared_ptr<UIView> make(const ElementDecl&, const TableDetails& d) {
    auto table = std::make_shared<UITableView>(d.style);
    if (d.rowHeight) {
        table->setRowHeight(*d.rowHeight);
    }
    return table;
}

std::shared_ptr<UIView> make(const ElementDecl& e, const CellDetails& d) {
    // The cell style is a constructor argument; an app's cell class picks its own.
    auto cell = e.className == "UITableViewCell"
                    ? std::make_shared<UITableViewCell>(d.style)
                    : makeRegistered<UITableViewCell>(e.className, d.style);
    if (d.selectionStyle) {
        cell->setSelectionStyle(*d.selectionStyle);
    }
    if (d.accessoryType) {
        cell->setAccessoryType(*d.accessoryType);
    }
    if (d.text) {
        cell->textLabel()->setText(d.text);
    }
    // A cell can lack a detail label, and the file's detail text is then dropped without an error.
    if (d.detailText && cell->detailTextLabel()) {
        cell->detailTextLabel()->setText(d.detailText);
    }
    return cell;
}

} // namespace

std::shared_ptr<UIView> makeView(const ElementDecl& element, CGRect defaultFrame) {
    // std::visit needs a `make` overload for each alternative of ElementDetails, all with the same
    // return type. Adding an alternative without one stops the build here.
    auto view =
        std::visit([&](const auto& details) { return make(element, details); }, element.details);
    applyLook(*view, element.look, defaultFrame);
    return view;
}

std::shared_ptr<UITableViewCell> makeCell(const ElementDecl& element, CGRect defaultFrame) {
    // The cast is unchecked, so the element must hold CellDetails; that overload makes nothing but
    // UITableViewCell objects or kinds of it.
    auto cell = std::static_pointer_cast<UITableViewCell>(makeView(element, defaultFrame));
    // Subviews are laid out against the content view at the cell's design size.
    cell->contentView()->setFrame(cell->bounds());
    return cell;
}

} // namespace ViewFactory
