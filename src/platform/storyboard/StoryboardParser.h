#pragma once

#include "platform/storyboard/StoryboardDocument.h"

#include <string>
#include <string_view>

// Reads the interface file's XML into a document. Refuses malformed XML, unknown elements and
// attributes and bad values by throwing DocumentError; names (classes, outlets, ids, scenes)
// are resolved afterwards by the validator.
StoryboardDocument parseStoryboard(std::string_view xml, const std::string& fileName);
