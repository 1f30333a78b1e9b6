// What the platform says of each kind of view, the one description every reader shares.
#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/graphics/CGImage.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
std::shared_ptr<UIImage> namedImage(const std::string& name) {
    auto bitmap = CGImage::make(2, 2);
    return UIImage::imageWithCGImage(bitmap, 1, UIImageRenderingMode::Automatic)
        ->imageWithAccessibilityLabel(name);
}

struct DescriptionCase {
    const char* what;
    std::function<std::shared_ptr<UIView>()> make;
    AccessibilityDescription expected;
};

class AccessibilityDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(AccessibilityDescriptionTest, SaysWhatAPersonWouldHear) {
    const auto view = GetParam().make();
    EXPECT_EQ(describeForAccessibility(*view), GetParam().expected) << GetParam().what;
}

using Role = AccessibilityRole;

AccessibilityDescription described(Role role, std::string name) {
    AccessibilityDescription d;
    d.role = role;
    d.name = std::move(name);
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccessibilityDescriptionTest,
    ::testing::Values(
        DescriptionCase{"a button whose icon tells its state",
                        [] {
                            auto b = std::make_shared<UIButton>();
                            b->setAccessibilityLabel("Cart");
                            b->setImageForState(namedImage("In cart"), UIControlStateNormal);
                            return b;
                        },
                        [] {
                            auto d = described(Role::Button, "Cart");
                            d.value = d.imageName = "In cart";
                            return d;
                        }()},
        DescriptionCase{"an icon button named by its icon",
                        [] {
                            auto b = std::make_shared<UIButton>();
                            b->setImageForState(namedImage("Delete"), UIControlStateNormal);
                            return b;
                        },
                        [] {
                            auto d = described(Role::Button, "Delete");
                            d.imageName = "Delete";
                            return d;
                        }()},
        DescriptionCase{"the back button and the previous screen's title",
                        [] {
                            auto b = std::make_shared<UIButton>();
                            b->setAccessibilityLabel("Back");
                            b->setTitleForState("Search", UIControlStateNormal);
                            return b;
                        },
                        [] {
                            auto d = described(Role::Button, "Back");
                            d.hint = d.shownText = "Search";
                            return d;
                        }()},
        DescriptionCase{"a picture named by its recipe",
                        [] {
                            auto v = std::make_shared<UIImageView>();
                            v->setImage(namedImage("Omelette"));
                            return v;
                        },
                        [] {
                            auto d = described(Role::Image, "Omelette");
                            d.imageName = "Omelette";
                            return d;
                        }()},
        DescriptionCase{"the chosen option",
                        [] {
                            auto c = std::make_shared<UITableViewCell>();
                            c->textLabel()->setText("4:00 PM - 7:00 PM");
                            c->setAccessoryType(UITableViewCellAccessoryType::Checkmark);
                            return c;
                        },
                        [] {
                            auto d = described(Role::Row, "4:00 PM - 7:00 PM");
                            d.accessory = AccessibilityAccessory::Checkmark;
                            d.states.checked = true;
                            return d;
                        }()},
        DescriptionCase{"a row that takes no touches, with a detail",
                        [] {
                            auto c =
                                std::make_shared<UITableViewCell>(UITableViewCellStyle::Value1);
                            c->textLabel()->setText("Desserts (no recipes)");
                            c->detailTextLabel()->setText("0");
                            c->setUserInteractionEnabled(false);
                            return c;
                        },
                        [] {
                            auto d = described(Role::Row, "Desserts (no recipes)");
                            d.value = "0";
                            d.states.disabled = true;
                            return d;
                        }()},
        DescriptionCase{"a card number: its text is its value, marked sensitive",
                        [] {
                            auto f = std::make_shared<UITextField>();
                            f->setPlaceholder("Card Number");
                            f->setSensitiveInput(true);
                            f->setText("4111");
                            return f;
                        },
                        [] {
                            auto d = described(Role::TextField, "Card Number");
                            d.value = d.shownText = "4111";
                            d.states.editable = d.states.sensitive = true;
                            return d;
                        }()},
        DescriptionCase{"a hidden text is heard as bullets",
                        [] {
                            auto f = std::make_shared<UITextField>();
                            f->setAccessibilityLabel("Code");
                            f->setSecureTextEntry(true);
                            f->setText("a\U0001F600");
                            return f;
                        },
                        [] {
                            auto d = described(Role::TextField, "Code");
                            d.value = d.shownText = "\u2022\u2022\u2022";
                            d.states.editable = true;
                            return d;
                        }()},
        DescriptionCase{"a slider and its value",
                        [] {
                            auto s = std::make_shared<UISlider>();
                            s->setAccessibilityLabel("Cooking time");
                            s->setMaximumValue(120);
                            s->setValue(45);
                            return s;
                        },
                        [] {
                            auto d = described(Role::Slider, "Cooking time");
                            d.value = d.shownText = "45";
                            return d;
                        }()}));
} // namespace
