/*
 * Reports the launch time, then ends the process from the event loop.
 */
#include "host-qt/FirstFlush.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

void reportFirstFrameAndExitOnceFlushed(const char* program, const QElapsedTimer& started) {
    std::fprintf(stderr, "%s: first frame painted after %.1f ms\n", program,
                 static_cast<double>(started.nsecsElapsed()) / 1e6);
    // Queued, because a direct exit here would come before the current paint event could flush.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
}
