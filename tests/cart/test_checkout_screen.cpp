// The order form as the form kit shows it: rows, values, editing, the pickers.
#include "cart/CheckOutForm.h"
#include "platform/driver/TouchInput.h"
#include "platform/forms/FormCells.h"
#include "platform/forms/FormDatePickerViewController.h"
#include "platform/forms/FormOptionsViewController.h"
#include "platform/forms/FormViewController.h"
#include "platform/text/CalendarDay.h"
#include "platform/text/NSDate.h"
#include "recipe/CartScreenFixture.h"
#include "support/LetTimePass.h"

namespace {

// Drives the checkout form through its table on a fresh app screen, and compares what the rows
// show with what the form object holds. The fixture builds one form, hands it to a form screen and
// shows that screen; the tests then go both ways, from typing, taps and wheel turns to the form's
// values, and from the form's values back to the cells. Rows are made as they scroll in, so the
// tests fetch cells through the helpers, which scroll and lay out first. The form is shared with
// the screen, so a test can read or change it behind the table's back.
class CheckoutScreen : public CartScreenFixture {
  protected:
    void SetUp() override {
        CartScreenFixture::SetUp();
        // The amounts are chosen so the Total row can be checked by hand: 100 + 8.75 + 6 gives the
        // $114.75 expected below.
        form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
        auto screen = std::make_shared<FormViewController>();
        screen->formController().setForm(form);
        screen->setTitle("Checkout");
        formScreen = show(screen);
    }

    UITableView& table() { return *formScreen->tableView(); }

    // Scrolls to the row and lays out before asking, because the table answers null for a row it
    // has not made yet. The scroll stays where it ends, so a call can take earlier rows off the
    // screen.
    std::shared_ptr<UITableViewCell> cellAt(long section, long row) {
        table().scrollRectToVisible(table().rectForRowAtIndexPath({section, row}));
        UIApplication::sharedApplication()->layoutIfNeeded();
        return table().cellForRowAtIndexPath({section, row});
    }

    // Null when the row is not a text row, such as Date or Total, so callers check the result
    // before they use it.
    std::shared_ptr<UITextField> fieldAt(long section, long row) {
        auto cell = std::dynamic_pointer_cast<FormTextCell>(cellAt(section, row));
        return cell ? cell->textField() : nullptr;
    }

    // Every text property, keyed, to see what a change touched.
    std::map<std::string, std::string> texts() const {
        // Values of other types, such as the date, and keys without a value are left out. Two of
        // these maps, one taken before a change and one after, show whether a row wrote into
        // another row's property.
        std::map<std::string, std::string> all;
        for (const auto& field : form->fields()) {
            if (auto value = form->valueForKey(field.key);
                value && std::holds_alternative<std::string>(*value)) {
                all[field.key] = std::get<std::string>(*value);
            }
        }
        return all;
    }

    // The title of the row whose field has the keyboard, or "none".
    static std::string focusedRow() {
        // A field without a label gives "?", which keeps it apart from "none", the answer when no
        // field has the keyboard.
        auto field = UIApplication::sharedApplication()->keyboardField();
        return field ? field->accessibilityLabel().value_or("?") : "none";
    }

    // Whether the table shows the field whole.
    bool shownWhole(const UIView& field) {
        // The field's rectangle is taken into the table's own coordinates, where the bounds move
        // with the scrolling, so the test is against the part now in view. Only top and bottom are
        // compared.
        const CGRect r = field.convertRectToView(field.bounds(), &table());
        return r.minY() >= table().bounds().minY() && r.maxY() <= table().bounds().maxY();
    }

    std::shared_ptr<CheckOutForm> form;
    std::shared_ptr<FormViewController> formScreen;
};

// The form is longer than the screen: the payment rows are not made until they scroll in, yet
// the keys reach them.
TEST_F(CheckoutScreen, TabAndReturnGoDownTheTextRowsToCardNumberAndShiftTabBack) {
    const std::vector<std::pair<std::string, std::string>> rows{{"Address 1", "address1"},
                                                                {"Address 2", "address2"},
                                                                {"City", "city"},
                                                                {"State", "state"},
                                                                {"Zip", "zip"},
                                                                {"Name On Card", "nameOnCard"},
                                                                {"Card Number", "cardNumber"}};
    struct Case {
        const char* name;
        UIKey key;
        // Tab goes round to the first row, while return ends the editing and leaves no field with
        // the keyboard.
        const char* pastTheLast; // where the key goes from "Card Number"
    };
    const Case cases[] = {{"Tab", UIKey::Tab, "Address 1"}, {"return", UIKey::Return, "none"}};
    auto& app = *UIApplication::sharedApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each key starts from an empty form and an unscrolled table. The calls stay paired with
        // the framework's own: its SetUp is undone here, and its TearDown at the end undoes the
        // last SetUp made here.
        TearDown();
        SetUp();
        // Without this the test could pass on a table that makes all its rows at once, and would
        // not show that the keys reach a row that does not exist yet.
        ASSERT_EQ(table().cellForRowAtIndexPath({3, 1}), nullptr) << "the card row is made early";
        ASSERT_TRUE(fieldAt(1, 0)->becomeFirstResponder());
        auto expected = texts();
        // Starts at 1 because "Address 1" has the keyboard already. The letter follows the index,
        // "b" for Address 2 up to "g" for Card Number, so a value written to the wrong property
        // shows up in the final comparison.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            ASSERT_TRUE(app.pressKey(c.key));
            ASSERT_EQ(focusedRow(), rows[i].first);
            auto field = app.keyboardField();
            EXPECT_TRUE(shownWhole(*field)) << rows[i].first;
            EXPECT_EQ(field->returnKeyType(),
                      i + 1 < rows.size() ? UIReturnKeyType::Next : UIReturnKeyType::Done);
            const std::string letter(1, static_cast<char>('a' + i));
            app.typeText(letter);
            expected[rows[i].second] = letter;
        }
        EXPECT_EQ(texts(), expected) << "each row wrote its own property";
        // Counts down with an unsigned index: the test reads i before lowering it, so with seven
        // rows the body sees 5 down to 0, from "Name On Card" to "Address 1", and stops without
        // wrapping below zero.
        for (std::size_t i = rows.size() - 1; i-- > 0;) {
            ASSERT_TRUE(app.pressKey(UIKey::Tab, true));
            EXPECT_EQ(focusedRow(), rows[i].first);
            EXPECT_TRUE(shownWhole(*app.keyboardField())) << rows[i].first;
        }
        ASSERT_TRUE(app.pressKey(UIKey::Tab, true));
        EXPECT_EQ(focusedRow(), "Card Number") << "Shift+Tab goes round";
        EXPECT_TRUE(app.pressKey(c.key));
        EXPECT_EQ(focusedRow(), c.pastTheLast);
    }
}

TEST_F(CheckoutScreen, ShowsFourSectionsOfTitledRowsWithTheFormsValues) {
    const std::vector<std::string> headers{"Your Order", "Address", "Delivery Time", "Payment"};
    ASSERT_EQ(table().numberOfSections(), 4);
    struct Row {
        const char* title;
        const char* value; // the detail text, or the field's text for a text row
        bool textRow;
        UITableViewCellAccessoryType accessory;
        bool selectable;
    };
    using enum UITableViewCellAccessoryType;
    // The form starts on the current day, so the expected text is worked out at run time. The
    // string must outlive the table of rows, which keeps a bare pointer to its characters.
    const std::string today = mediumDateString(NSDate::now());
    const std::vector<std::vector<Row>> expected{
        {{"Subtotal", "$100.00", false, None, false},
         {"Tax", "$8.75", false, None, false},
         {"Delivery Fee", "$6.00", false, None, false},
         {"Total", "$114.75", false, None, false}},
        {{"Address 1", "", true, None, false},
         {"Address 2", "", true, None, false},
         {"City", "", true, None, false},
         {"State", "", true, None, false},
         {"Zip", "", true, None, false}},
        {{"Date", today.c_str(), false, None, true},
         {"Time", "9:00 AM - 12:00 PM", false, DisclosureIndicator, true}},
        {{"Name On Card", "", true, None, false}, {"Card Number", "", true, None, false}},
    };
    for (long s = 0; s < 4; ++s) {
        EXPECT_EQ(table().headerTitle(s), headers[static_cast<std::size_t>(s)]);
        const auto& rows = expected[static_cast<std::size_t>(s)];
        // Stops the test on a wrong count, since the loop below would otherwise ask for rows that
        // the table or the expected list does not have.
        ASSERT_EQ(table().numberOfRowsInSection(s), static_cast<long>(rows.size()));
        for (long r = 0; r < static_cast<long>(rows.size()); ++r) {
            const Row& want = rows[static_cast<std::size_t>(r)];
            SCOPED_TRACE(want.title);
            auto cell = cellAt(s, r);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->textLabel()->text(), want.title);
            auto* textCell = dynamic_cast<FormTextCell*>(cell.get());
            // Settles the kind of cell first, because the next check reads the text field for a
            // text row and the detail label for the others.
            ASSERT_EQ(textCell != nullptr, want.textRow);
            EXPECT_EQ(textCell ? textCell->textField()->text()
                               : cell->detailTextLabel()->text().value_or(""),
                      want.value);
            EXPECT_EQ(cell->accessoryType(), want.accessory);
            // Asks the delegate directly: an empty answer means that the row refuses selection.
            // Only Date and Time accept it, as they open a page; text rows are edited in place.
            EXPECT_EQ(formScreen->formController()
                          .tableViewWillSelectRowAtIndexPath(table(), {s, r})
                          .has_value(),
                      want.selectable);
        }
    }
}

TEST_F(CheckoutScreen, TypingIntoTheCardNumberChangesOnlyItAndPrintsNothing) {
    auto field = fieldAt(3, 1);
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    auto expected = texts();
    // Capturing starts before the first keystroke and ends after the delete, so a card number
    // echoed to standard output at either step would be seen.
    testing::internal::CaptureStdout();
    const std::string number = "4929 1234 5678 9012";
    for (std::size_t i = 0; i < number.size(); ++i) {
        ASSERT_TRUE(UIApplication::sharedApplication()->typeText(number.substr(i, 1)));
        EXPECT_EQ(form->cardNumber(), number.substr(0, i + 1)) << "each keystroke is written back";
    }
    UIApplication::sharedApplication()->pressDelete();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The delete takes the last digit, leaving "4929 1234 5678 901"; the other properties must be
    // as they were before typing.
    expected["cardNumber"] = number.substr(0, number.size() - 1);
    EXPECT_EQ(texts(), expected);
}

TEST_F(CheckoutScreen, PaymentRowsAskForNoPredictionsYetStayUnmaskedAddressRowsForTheirParts) {
    using enum UITextContentType;
    struct Case {
        long section, row;
        bool sensitive;
        UITextContentType contentType;
    };
    // The first payment row comes again at the end, after the address rows, so a setting that an
    // address row left on a cell would be noticed.
    const Case cases[] = {{3, 0, true, None},
                          {3, 1, true, None},
                          {1, 0, false, StreetAddressLine1},
                          {1, 1, false, StreetAddressLine2},
                          {1, 2, false, AddressCity},
                          {1, 3, false, AddressState},
                          {1, 4, false, PostalCode},
                          {3, 0, true, None}};
    for (const auto& c : cases) {
        auto field = fieldAt(c.section, c.row);
        ASSERT_TRUE(field);
        SCOPED_TRACE(field->accessibilityLabel().value_or("?"));
        EXPECT_EQ(field->isSensitiveInput(), c.sensitive);
        EXPECT_EQ(field->autocorrectionType(),
                  c.sensitive ? UITextAutocorrectionType::No : UITextAutocorrectionType::Default);
        EXPECT_EQ(field->spellCheckingType(),
                  c.sensitive ? UITextSpellCheckingType::No : UITextSpellCheckingType::Default);
        // The payment fields are marked sensitive but still show their characters; the two
        // settings are independent.
        EXPECT_FALSE(field->isSecureTextEntry());
        EXPECT_EQ(field->autocapitalizationType(), UITextAutocapitalizationType::Sentences);
        EXPECT_EQ(field->keyboardType(), UIKeyboardType::Default);
        EXPECT_EQ(field->textContentType(), c.contentType);
    }
}

TEST_F(CheckoutScreen, AReusedTextRowTakesTheSettingsOfItsNewField) {
    FormTextCell cell;
    // Indexes run over the whole form, not one section: the four order rows are 0 to 3 and the
    // five address rows 4 to 8, so City is 6. Date and Time take 9 and 10, which puts the card
    // number at 12.
    const auto fields = form->fields();
    cell.bind(form, fields[12]); // the card number
    // Changed while the cell shows another field, so the next bind has to read the current value
    // from the form.
    form->setCity("Springfield");
    cell.bind(form, fields[6]);
    EXPECT_EQ(cell.textLabel()->text(), "City");
    EXPECT_EQ(cell.textField()->text(), "Springfield");
    EXPECT_FALSE(cell.textField()->isSensitiveInput());
    EXPECT_EQ(cell.textField()->autocorrectionType(), UITextAutocorrectionType::Default);
    EXPECT_EQ(cell.textField()->textContentType(), UITextContentType::AddressCity);
    // Going back to the card number checks the other direction: the city's content type must be
    // cleared, not merely replaced when the new field has one.
    cell.bind(form, fields[12]);
    EXPECT_EQ(cell.textField()->textContentType(), UITextContentType::None);
}

TEST_F(CheckoutScreen, TheTimeRowOpensTheWindowsWithTheChosenOneChecked) {
    formScreen->formController().tableViewDidSelectRowAtIndexPath(table(), {2, 1});
    auto list = std::dynamic_pointer_cast<FormOptionsViewController>(nav_->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), "Time");
    UIApplication::sharedApplication()->layoutIfNeeded();
    auto& options = *list->tableView();
    // Collects the titles of all checked rows instead of stopping at the first, so two check marks
    // at once fail the comparison. Rows without a cell are passed over.
    auto checked = [&] {
        std::vector<std::string> marked;
        for (long r = 0; r < options.numberOfRowsInSection(0); ++r) {
            auto cell = options.cellForRowAtIndexPath({0, r});
            if (cell && cell->accessoryType() == UITableViewCellAccessoryType::Checkmark) {
                marked.push_back(cell->textLabel()->text().value_or(""));
            }
        }
        return marked;
    };
    ASSERT_EQ(options.numberOfRowsInSection(0), 3);
    EXPECT_EQ(checked(), std::vector<std::string>{"9:00 AM - 12:00 PM"});

    // The second tap lands on the row that is already checked, which must stay chosen and not be
    // switched off.
    for (int tap = 0; tap < 2; ++tap) {
        list->tableViewDidSelectRowAtIndexPath(options, {0, 2});
        UIApplication::sharedApplication()->layoutIfNeeded();
        EXPECT_EQ(form->time(), "4:00 PM - 7:00 PM");
        EXPECT_EQ(checked(), std::vector<std::string>{"4:00 PM - 7:00 PM"});
    }
    nav_->popViewControllerAnimated(false);
    EXPECT_EQ(cellAt(2, 1)->detailTextLabel()->text(), "4:00 PM - 7:00 PM");
}

TEST_F(CheckoutScreen, TheDateRowOpensADayPickerThatWritesEveryChange) {
    // A fixed day in mid-month keeps both turns inside the same month: the 14th goes to the 15th,
    // then to the 13th.
    const NSDate start = dateOnCalendarDay(form->date(), {2026, 5, 14});
    form->setValueForKey(start, "date");
    formScreen->formController().tableViewDidSelectRowAtIndexPath(table(), {2, 0});
    auto page = std::dynamic_pointer_cast<FormDatePickerViewController>(nav_->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Date");
    auto& picker = *page->datePicker();
    EXPECT_EQ(picker.datePickerMode(), UIDatePickerMode::Date);
    EXPECT_EQ(picker.date(), start);
    // A finger turns the day wheel a row up, then two rows down; each rest is written back.
    auto turn = [&](CGFloat rows) {
        UIApplication::sharedApplication()->layoutIfNeeded();
        const CGPoint from = TouchInput::centreInWindow(*picker.dayWheel());
        TouchInput::drag(*UIApplication::sharedApplication(), from,
                         {from.x, from.y - rows * UIPickerWheel::kRowHeight});
        letTimePass(2);
    };
    turn(1);
    EXPECT_EQ(calendarDayOf(form->date()), (CalendarDay{2026, 5, 15}));
    turn(-2);
    EXPECT_EQ(calendarDayOf(form->date()), (CalendarDay{2026, 5, 13}));
    // Exactly 86,400 seconds earlier than the start, so turning the day wheel has kept the time of
    // day.
    EXPECT_EQ(form->date().timeIntervalSince1970, start.timeIntervalSince1970 - 24 * 60 * 60);
    nav_->popViewControllerAnimated(false);
    EXPECT_EQ(cellAt(2, 0)->detailTextLabel()->text(), mediumDateString(form->date()));
}

} // namespace
