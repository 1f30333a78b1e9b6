#pragma once

#include <memory>
#include <string>

// Root of every platform object with identity. Objects live in shared_ptr; back
// references are weak.
class NSObject : public std::enable_shared_from_this<NSObject> {
  public:
    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject() = default;

    // The registered class name of the most derived class (see ClassRegistry).
    virtual std::string className() const;

    template <class T> std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T> std::shared_ptr<const T> sharedAs() const {
        return std::dynamic_pointer_cast<const T>(shared_from_this());
    }
};
