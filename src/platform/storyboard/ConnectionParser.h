#pragma once

#include "platform/storyboard/NodeReader.h"
#include "platform/storyboard/StoryboardDocument.h"

// The connection elements that scenes, objects, bar button items and view elements share:
// <outlet>, <action> and <segue>.
namespace ConnectionParser {

OutletDecl outlet(NodeReader& reader);
// Controls name the event they send on (`event`); bar button items have only their tap.
ActionDecl action(NodeReader& reader, unsigned defaultEvents, bool takesEvent);
SegueDecl segue(NodeReader& reader);

} // namespace ConnectionParser
