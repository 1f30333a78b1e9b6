# A touch the system cancels still presses the button it began on.
set(SOURCE_FILE src/platform/application/UIWindow.cpp)
set(FROM [==[        tracking_.control->cancelTracking();]==])
set(TO [==[        tracking_.control->endTracking(
            tracking_.control->convertPointFromView(tracking_.start, this));]==])
