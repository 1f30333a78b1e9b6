# A drag that leaves a button presses it as it lets go.
set(SOURCE_FILE src/platform/application/UIWindow.cpp)
set(FROM [==[        t.control->cancelTracking();]==])
set(TO [==[        t.control->endTracking(t.control->convertPointFromView(t.start, this));]==])
