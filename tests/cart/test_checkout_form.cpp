/*
 * Checks the order form as a model, without any screen. The form is built from three amounts,
 * which it hands out as money texts, and its other values are read and written through typed
 * accessors or by key. The same keys appear in the field descriptions, from which the form
 * controller builds its sections and the row kinds are worked out. Writes by key report whether
 * they were accepted, and a refused one must leave the old value in place.
 */
#include "cart/CheckOutForm.h"
#include "platform/forms/FormCells.h"
#include "platform/forms/FormController.h"

#include <gtest/gtest.h>

namespace {

// The key must name a text property: the optional is dereferenced unchecked, and std::get throws
// for a value of another type.
std::string text(const CheckOutForm& form, const std::string& key) {
    return std::get<std::string>(*form.valueForKey(key));
}

TEST(CheckOutForm, FormatsTheAmountsAsMoney) {
    struct Case {
        float subtotal, tax, fee;
        const char *subtotalText, *taxText, *feeText, *totalText;
    };
    // Large amounts get neither separators nor an exponent. In the last case 0.125 is an exact tie
    // and goes to the even digit, 0.12, while 0.005f lies just below its decimal value and gives
    // 0.00. The total is formatted from the unrounded sum, just under 0.255, hence 0.25; adding
    // the rounded texts would give 0.24.
    const Case cases[] = {
        {100, 8.75f, 6, "$100.00", "$8.75", "$6.00", "$114.75"},
        {0, 0, 0, "$0.00", "$0.00", "$0.00", "$0.00"},
        {0, 0, 1234567, "$0.00", "$0.00", "$1234567.00", "$1234567.00"},
        {0.125f, 0.125f, 0.005f, "$0.12", "$0.12", "$0.00", "$0.25"},
    };
    for (const auto& c : cases) {
        const auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(c.subtotal, c.tax, c.fee);
        EXPECT_EQ(form->subtotal(), c.subtotalText);
        EXPECT_EQ(form->tax(), c.taxText);
        EXPECT_EQ(form->deliveryFee(), c.feeText);
        EXPECT_EQ(form->total(), c.totalText);
    }
}

TEST(CheckOutForm, StartsEmptyWithTheFirstWindowAndToday) {
    // Taken before the form is made, so that its date can be bracketed between two readings of the
    // clock.
    const auto before = NSDate::now();
    const auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
    for (const char* key :
         {"address1", "address2", "city", "state", "zip", "nameOnCard", "cardNumber"}) {
        EXPECT_EQ(text(*form, key), "") << key;
    }
    EXPECT_EQ(form->time(), "9:00 AM - 12:00 PM");
    EXPECT_GE(form->date(), before);
    EXPECT_LE(form->date(), NSDate::now());
}

TEST(CheckOutForm, DescribesThirteenFieldsInFourSections) {
    auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
    EXPECT_EQ(form->fields().size(), 13u);
    FormController controller;
    controller.setForm(form);
    // Stops the test here on a wrong count, since the loop below indexes four sections.
    ASSERT_EQ(controller.sections().size(), 4u);
    const std::pair<const char*, std::size_t> expected[] = {
        {"Your Order", 4}, {"Address", 5}, {"Delivery Time", 2}, {"Payment", 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(controller.sections()[i].header, expected[i].first);
        EXPECT_EQ(controller.sections()[i].fields.size(), expected[i].second);
    }
    std::vector<std::string> titles;
    for (const auto& field : form->fields()) {
        // A field without a title of its own gets one made from its key.
        titles.push_back(field.title.value_or(formTitleFromKey(field.key)));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Subtotal", "Tax", "Delivery Fee", "Total",
                                                "Address 1", "Address 2", "City", "State", "Zip",
                                                "Date", "Time", "Name On Card", "Card Number"}));
}

TEST(CheckOutForm, RowKindsFollowTheFieldsAndTheirValues) {
    auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
    std::vector<FormFieldType> kinds;
    for (const auto& field : form->fields()) {
        kinds.push_back(resolvedFieldType(*form, field));
    }
    using enum FormFieldType;
    EXPECT_EQ(kinds, (std::vector<FormFieldType>{Label, Label, Label, Label, Text, Text, Text, Text,
                                                 Text, Date, Option, Text, Text}));
}

TEST(CheckOutForm, KeyedWritesChangeOnlyTheirPropertyAndCheckTypes) {
    auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
    const auto date = form->date();
    EXPECT_TRUE(form->setValueForKey(std::string("4111 1111"), "cardNumber"));
    EXPECT_EQ(form->cardNumber(), "4111 1111");
    for (const char* key : {"address1", "address2", "city", "state", "zip", "nameOnCard"}) {
        EXPECT_EQ(text(*form, key), "") << key;
    }
    // Three refusals: a date for a text property, an unknown key, and a text for the date. The
    // checks after them show that nothing was half written.
    EXPECT_FALSE(form->setValueForKey(NSDate{5}, "cardNumber"));
    EXPECT_FALSE(form->setValueForKey(std::string("x"), "noSuchKey"));
    EXPECT_FALSE(form->setValueForKey(std::string("x"), "date"));
    EXPECT_EQ(form->date(), date);
    EXPECT_EQ(form->cardNumber(), "4111 1111");
}

TEST(CheckOutForm, TimeTakesOnlyADeliveryWindow) {
    auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
    // Moves away from the starting window first, so a refused text that reset the time to its
    // default would be noticed below.
    EXPECT_TRUE(form->setValueForKey(std::string("4:00 PM - 7:00 PM"), "time"));
    EXPECT_EQ(form->time(), "4:00 PM - 7:00 PM");
    form->setValueForKey(std::string("midnight"), "time");
    EXPECT_EQ(form->time(), "4:00 PM - 7:00 PM");
}

} // namespace
