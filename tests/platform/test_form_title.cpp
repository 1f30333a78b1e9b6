/*
 * Checks that a key becomes a title by raising its first letter, putting a space before a capital
 * that follows a lowercase letter and dropping a colon at either end; the run in URLString stays
 * whole.
 */
#include "platform/forms/FormField.h"

#include <gtest/gtest.h>

TEST(FormTitleFromKey, SpacesWordsAndCapitalisesTheFirstLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"deliveryFee", "Delivery Fee"},
        {"nameOnCard", "Name On Card"},
        {"subtotal", "Subtotal"},
        {"cardNumber", "Card Number"},
        {"zip", "Zip"},
        {"URLString", "URLString"},
        {"setName:", "Set Name"},
        {"a", "A"},
        {"", ""},
        {"aB", "A B"},
        {"address1", "Address1"},
        {":count", "Count"},
    };
    for (const auto& [key, title] : cases) {
        EXPECT_EQ(formTitleFromKey(key), title) << key;
    }
}
