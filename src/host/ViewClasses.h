#pragma once

#include "platform/application/UIAlertView.h"
#include "platform/application/UIWindow.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"
#include "platform/forms/FormCells.h"
#include "platform/views/UIButton.h"
#include "platform/views/UIControl.h"
#include "platform/views/UIDatePicker.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"
#include "platform/views/UIPickerWheel.h"
#include "platform/views/UIScrollView.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"
#include "platform/views/UIView.h"

#include <type_traits>

template <class... Views> struct ViewClassList {};

// Every view class the platform defines. Each has a look registered for itself; a test holds
// this list to the platform's headers.
using PlatformViewClasses =
    ViewClassList<UIView, UIControl, UIButton, UIBarButtonItemView, UINavigationBackButton,
                  UITabBarButton, UITextField, UISlider, UIDatePicker, UILabel, UIImageView,
                  UIScrollView, UITableView, UIPickerWheel, UITableViewCell, FormCell,
                  FormValueCell, FormTextCell, UINavigationBar, UITabBar, UISearchBar, UIWindow,
                  UIAlertView>;

template <class View, class... Listed> constexpr bool isListedIn(ViewClassList<Listed...>) {
    return (std::is_same_v<View, Listed> || ...);
}

// How many of the platform's view classes the class is one of (itself and its bases): a class
// is deeper than each of its bases.
template <class View, class... Listed> constexpr int depthIn(ViewClassList<Listed...>) {
    return (int{std::is_base_of_v<Listed, View>} + ...);
}
