#pragma once

#include "platform/application/UIAlertView.h"
#include "platform/application/UIApplication.h"
#include "platform/views/UIPickerWheel.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"

#include <memory>
#include <string>
#include <vector>

// What a person could act on right now, in the frontmost window: only what shows, and only
// what a touch at its centre would reach.
struct ScreenSurvey {
    std::vector<std::shared_ptr<UIView>> tappable; // enabled controls and rows, not tabs
    std::vector<std::shared_ptr<UITableViewCell>> rows;
    std::vector<std::shared_ptr<UIButton>> deleteButtons; // revealed by a swipe
    std::vector<std::shared_ptr<UISlider>> sliders;
    std::vector<std::shared_ptr<UITableView>> scrollableTables;
    std::vector<std::shared_ptr<UITableView>> tables; // every table that shows and takes touches
    std::vector<std::shared_ptr<UIPickerWheel>> wheels;
    std::vector<std::shared_ptr<UIControl>> buttons; // enabled controls a drag can start on
    std::vector<std::string> tabs;
    std::vector<std::shared_ptr<UIView>> tabButtons; // in the order of `tabs`
    std::shared_ptr<UIAlertView> alert;
    std::shared_ptr<UITextField> focusedField;
    bool hasBackButton = false;
    CGSize windowSize{};
};

ScreenSurvey surveyScreen(UIApplication& app);
