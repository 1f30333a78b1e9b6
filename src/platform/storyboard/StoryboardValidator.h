#pragma once

#include "platform/storyboard/StoryboardDocument.h"

// Resolves every name of a parsed document against the class registry and the document
// itself: classes and their kinds, outlets and the classes of their values, selectors, unwind
// actions, reuse identifiers, ids, scenes and the nesting of embedded scenes. Throws
// DocumentError on the first problem, so that scenes made from a checked document cannot fail.
// Also fills in each scene's segues by identifier.
void validateStoryboard(StoryboardDocument& document);
