/*
 * A tab bar controller that styles itself when its view loads.
 */
#pragma once

#include "platform/controllers/UITabBarController.h"

class DishfolioTabBarController : public UITabBarController {
  public:
    void viewDidLoad() override;
};
