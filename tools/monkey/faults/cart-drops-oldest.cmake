# Adding a cart entry silently drops the oldest.
set(SOURCE_FILE src/model/ShoppingCart.cpp)
set(FROM [==[    entries_.push_back({std::move(name), std::move(amount)});]==])
set(TO [==[    if (!entries_.empty()) {
        entries_.erase(entries_.begin());
    }
    entries_.push_back({std::move(name), std::move(amount)});]==])
