#pragma once

// The media clock. The platform never reads a real clock: the host (or a test) advances this
// time, and animations are stamped and evaluated against it.
double CACurrentMediaTime();
void CASetCurrentMediaTime(double seconds);
