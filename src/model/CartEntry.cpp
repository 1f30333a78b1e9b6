#include "model/CartEntry.h"

#include "platform/text/CanonicalText.h"

bool operator==(const CartEntry& a, const CartEntry& b) {
    return canonicallyEqual(a.name, b.name) && canonicallyEqual(a.amount, b.amount);
}
