#include "WindowTestSupport.h"

#include <QByteArray>
#include <QtGlobal>

// Window tests run offscreen unless a platform is chosen (QT_QPA_PLATFORM=xcb to watch them).
// The Qt application lives in main: destroying it from a static destructor is not safe.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QtHost host(argc, argv);
    setTestHost(&host);
    const int status = RUN_ALL_TESTS();
    setTestHost(nullptr);
    return status;
}
