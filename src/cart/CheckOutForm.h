#pragma once

#include "platform/forms/FormObject.h"
#include "platform/text/WipedText.h"

// The order form: fixed amounts as money texts, the delivery address, day and window, and the
// payment fields. What is typed here is never written anywhere.
class CheckOutForm : public FormObject {
  public:
    static const std::vector<std::string>& deliveryWindows();

    static std::shared_ptr<CheckOutForm> initWithSubtotalTaxDeliveryFee(float subtotal, float tax,
                                                                        float deliveryFee);
    CheckOutForm(float subtotal, float tax, float deliveryFee);
    // The payment details are wiped when the form goes, and each value when it is replaced.
    ~CheckOutForm() override;

    const std::string& address1() const { return address1_; }
    void setAddress1(std::string v) { address1_ = std::move(v); }
    const std::string& address2() const { return address2_; }
    void setAddress2(std::string v) { address2_ = std::move(v); }
    const std::string& city() const { return city_; }
    void setCity(std::string v) { city_ = std::move(v); }
    const std::string& state() const { return state_; }
    void setState(std::string v) { state_ = std::move(v); }
    const std::string& zip() const { return zip_; }
    void setZip(std::string v) { zip_ = std::move(v); }
    const NSDate& date() const { return date_; }
    void setDate(NSDate v) { date_ = v; }
    const std::string& time() const { return time_; }
    // Only one of the delivery windows is taken.
    void setTime(std::string v);
    const std::string& subtotal() const { return subtotal_; }
    void setSubtotal(std::string v) { subtotal_ = std::move(v); }
    const std::string& tax() const { return tax_; }
    void setTax(std::string v) { tax_ = std::move(v); }
    const std::string& deliveryFee() const { return deliveryFee_; }
    void setDeliveryFee(std::string v) { deliveryFee_ = std::move(v); }
    const std::string& total() const { return total_; }
    void setTotal(std::string v) { total_ = std::move(v); }
    const std::string& nameOnCard() const { return nameOnCard_; }
    void setNameOnCard(std::string v) { assignWiping(nameOnCard_, std::move(v)); }
    const std::string& cardNumber() const { return cardNumber_; }
    void setCardNumber(std::string v) { assignWiping(cardNumber_, std::move(v)); }

    std::vector<FormField> fields() const override;
    std::optional<KeyValue> valueForKey(std::string_view key) const override;
    bool setValueForKey(const KeyValue& value, std::string_view key) override;

  private:
    std::string address1_;
    std::string address2_;
    std::string city_;
    std::string state_;
    std::string zip_;
    NSDate date_ = NSDate::now();
    std::string time_ = deliveryWindows().front();
    std::string subtotal_;
    std::string tax_;
    std::string deliveryFee_;
    std::string total_;
    std::string nameOnCard_;
    std::string cardNumber_;
};
