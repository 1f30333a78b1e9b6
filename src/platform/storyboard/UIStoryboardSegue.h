/*
 * Carries an optional identifier and the two controllers of one segue, all set at construction
 * with no setters, and performs no transition itself.
 */
#pragma once

#include "platform/controllers/UIViewController.h"

#include <optional>
#include <string>

class UIStoryboardSegue : public NSObject {
  public:
    UIStoryboardSegue(std::optional<std::string> identifier,
                      std::shared_ptr<UIViewController> source,
                      std::shared_ptr<UIViewController> destination)
        : identifier_(std::move(identifier)), source_(std::move(source)),
          destination_(std::move(destination)) {}

    const std::optional<std::string>& identifier() const { return identifier_; }
    const std::shared_ptr<UIViewController>& sourceViewController() const { return source_; }
    const std::shared_ptr<UIViewController>& destinationViewController() const {
        return destination_;
    }

  private:
    std::optional<std::string> identifier_;
    /* Both controllers are held by owning pointers and live at least as long as the segue, so a
       controller that stored its segue would form a reference cycle. */
    std::shared_ptr<UIViewController> source_;
    std::shared_ptr<UIViewController> destination_;
};
