#pragma once

// Whether anything on screen moves at this media time: a shown layer animates, a navigation
// slides, or something moves by itself (a coasting list, a snapping row). A host asks for frames
// only while it does, so an idle app does no work.
bool somethingMovesOnScreen(double now);
