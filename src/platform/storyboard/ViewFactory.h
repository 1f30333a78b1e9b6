#pragma once

#include "platform/storyboard/StoryboardDocument.h"
#include "platform/views/UITableViewCell.h"

#include <memory>

// Makes the one view an element stands for, with its look and contents as the document gives
// them; subviews, table content and connections are the tree builder's and the wiring's.
namespace ViewFactory {

// `defaultFrame` is used when the element gives no frame.
std::shared_ptr<UIView> makeView(const ElementDecl& element, CGRect defaultFrame);
std::shared_ptr<UITableViewCell> makeCell(const ElementDecl& element, CGRect defaultFrame);

} // namespace ViewFactory
