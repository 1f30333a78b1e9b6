#include "host-qt/FirstFlush.h"

#include <QCoreApplication>
#include <cstdlib>

void exitOnceThisFrameIsFlushed() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
}
