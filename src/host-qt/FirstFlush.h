#pragma once

class QElapsedTimer;

// For timing a launch from outside the process: called while the first frame is painted, it
// writes "PROGRAM: first frame painted after N ms" (N since `started`) to standard error and
// ends the process as soon as that frame has been flushed to the window's backing store (the
// flush follows the paint in the same event), without tearing anything down, so that the app
// and the floors it is measured against leave the same way.
void reportFirstFrameAndExitOnceFlushed(const char* program, const QElapsedTimer& started);
