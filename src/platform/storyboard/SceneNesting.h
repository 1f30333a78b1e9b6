#pragma once

#include "platform/storyboard/StoryboardDiagnostics.h"
#include "platform/storyboard/StoryboardDocument.h"

// A scene that contains itself, directly or through others (navigation roots, tabs, embedded
// scenes), would be made without end: that is a load error. Scene names must resolve already.
void checkSceneNesting(const StoryboardDocument& document, StoryboardDiagnostics& diagnostics);
