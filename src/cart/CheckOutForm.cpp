/*
 * Turns the order's three amounts into money texts when the form is made, then lets a form screen
 * work on it by key. fields() describes the rows, and each row's key is also in the property
 * table, so valueForKey and setValueForKey can read and write what a row shows. The delivery
 * windows are one shared list, used both as the choices of the time row and as the check in
 * setTime.
 */
#include "cart/CheckOutForm.h"

#include "platform/text/StringFormat.h"

#include <algorithm>

namespace {
// Two decimals at all sizes: 5.5 gives "$5.50" and 0 gives "$0.00".
std::string money(float amount) {
    return stringWithFormat("$%.2f", static_cast<double>(amount));
}

// Built on the first call and shared by all forms: it holds member functions, not values, so the
// form is passed with each get or set. A key added to fields() needs an entry here too, or its row
// has no value to reach.
const KeyValueProperties<CheckOutForm>& properties() {
    static const auto table =
        KeyValueProperties<CheckOutForm>()
            .add("address1", &CheckOutForm::address1, &CheckOutForm::setAddress1)
            .add("address2", &CheckOutForm::address2, &CheckOutForm::setAddress2)
            .add("city", &CheckOutForm::city, &CheckOutForm::setCity)
            .add("state", &CheckOutForm::state, &CheckOutForm::setState)
            .add("zip", &CheckOutForm::zip, &CheckOutForm::setZip)
            .add("date", &CheckOutForm::date, &CheckOutForm::setDate)
            .add("time", &CheckOutForm::time, &CheckOutForm::setTime)
            .add("subtotal", &CheckOutForm::subtotal, &CheckOutForm::setSubtotal)
            .add("tax", &CheckOutForm::tax, &CheckOutForm::setTax)
            .add("deliveryFee", &CheckOutForm::deliveryFee, &CheckOutForm::setDeliveryFee)
            .add("total", &CheckOutForm::total, &CheckOutForm::setTotal)
            .add("nameOnCard", &CheckOutForm::nameOnCard, &CheckOutForm::setNameOnCard)
            .add("cardNumber", &CheckOutForm::cardNumber, &CheckOutForm::setCardNumber);
    return table;
}
} // namespace

const std::vector<std::string>& CheckOutForm::deliveryWindows() {
    static const std::vector<std::string> windows{"9:00 AM - 12:00 PM", "12:00 PM - 4:00 PM",
                                                  "4:00 PM - 7:00 PM"};
    return windows;
}

std::shared_ptr<CheckOutForm>
CheckOutForm::initWithSubtotalTaxDeliveryFee(float subtotal, float tax, float deliveryFee) {
    return std::make_shared<CheckOutForm>(subtotal, tax, deliveryFee);
}

// The total is summed from the unrounded amounts, so it can differ by a cent from the sum of the
// texts above it: three amounts of 1.004 each show "$1.00", but their total shows "$3.01".
CheckOutForm::CheckOutForm(float subtotal, float tax, float deliveryFee)
    : subtotal_(money(subtotal)), tax_(money(tax)), deliveryFee_(money(deliveryFee)),
      total_(money((subtotal + tax) + deliveryFee)) {}

// The body runs before the members are destroyed, while both strings still hold their characters.
CheckOutForm::~CheckOutForm() {
    wipeText(nameOnCard_);
    wipeText(cardNumber_);
}

// The text must match a window exactly: "9:00 AM" alone is ignored and the earlier choice stays.
// As time_ starts as the first window, it holds one of them at any time.
void CheckOutForm::setTime(std::string v) {
    if (std::find(deliveryWindows().begin(), deliveryWindows().end(), v) !=
        deliveryWindows().end()) {
        time_ = std::move(v);
    }
}

// The second text is set only on the first row of each group: amounts, address, delivery and
// payment. The amounts are labels, and only the two payment rows set the flag after the options.
std::vector<FormField> CheckOutForm::fields() const {
    using enum FormFieldType;
    using enum UITextContentType;
    return {
        {"subtotal", "Your Order", {}, Label, {}},
        {"tax", {}, {}, Label, {}},
        {"deliveryFee", {}, {}, Label, {}},
        {"total", {}, {}, Label, {}},
        {"address1", "Address", "Address 1", Default, {}, false, StreetAddressLine1},
        {"address2", {}, "Address 2", Default, {}, false, StreetAddressLine2},
        {"city", {}, {}, Default, {}, false, AddressCity},
        {"state", {}, {}, Default, {}, false, AddressState},
        {"zip", {}, {}, Text, {}, false, PostalCode},
        {"date", "Delivery Time", {}, Default, {}},
        {"time", {}, {}, Option, deliveryWindows()},
        {"nameOnCard", "Payment", {}, Default, {}, true},
        {"cardNumber", {}, {}, Text, {}, true},
    };
}

std::optional<KeyValue> CheckOutForm::valueForKey(std::string_view key) const {
    return properties().get(*this, key);
}

// The table names the setters, so a write by key also passes the window check of setTime and the
// wiping of the payment setters.
bool CheckOutForm::setValueForKey(const KeyValue& value, std::string_view key) {
    return properties().set(*this, value, key);
}
