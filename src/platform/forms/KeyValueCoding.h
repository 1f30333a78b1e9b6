#pragma once

#include "platform/text/NSDate.h"
#include "platform/text/WipedText.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

// The values a form edits: texts and dates.
using KeyValue = std::variant<std::string, NSDate>;

// A text value may be what was typed into a payment row: a copy is wiped before it goes.
inline void wipeValue(KeyValue& value) noexcept {
    if (auto* text = std::get_if<std::string>(&value)) {
        wipeText(*text);
    }
}

// Reads and writes an object's properties by key.
class KeyValueCoding {
  public:
    virtual ~KeyValueCoding() = default;
    virtual std::optional<KeyValue> valueForKey(std::string_view key) const = 0;
    // False for an unknown key or a value of the wrong type; nothing changes then.
    virtual bool setValueForKey(const KeyValue& value, std::string_view key) = 0;
};

// A class's keyed properties, declared once from its getters and setters.
template <class T> class KeyValueProperties {
  public:
    template <class V>
    KeyValueProperties&& add(std::string key, const V& (T::*getter)() const,
                             void (T::*setter)(V)) && {
        entries_[std::move(key)] = {[getter](const T& o) { return KeyValue((o.*getter)()); },
                                    [setter](T& o, const KeyValue& v) {
                                        if (const V* typed = std::get_if<V>(&v)) {
                                            (o.*setter)(*typed);
                                            return true;
                                        }
                                        return false;
                                    }};
        return std::move(*this);
    }

    std::optional<KeyValue> get(const T& object, std::string_view key) const {
        auto it = entries_.find(key);
        return it != entries_.end() ? std::optional(it->second.get(object)) : std::nullopt;
    }
    bool set(T& object, const KeyValue& value, std::string_view key) const {
        auto it = entries_.find(key);
        return it != entries_.end() && it->second.set(object, value);
    }

  private:
    struct Entry {
        std::function<KeyValue(const T&)> get;
        std::function<bool(T&, const KeyValue&)> set;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};
