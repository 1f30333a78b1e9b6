#include "platform/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace {

void abortOnBreach(const InvariantBreach& breach) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", breach.file, breach.line, breach.what);
    std::abort();
}

InvariantHandler& currentHandler() {
    static InvariantHandler handler = abortOnBreach;
    return handler;
}

} // namespace

InvariantHandler setInvariantHandler(InvariantHandler handler) {
    InvariantHandler previous = currentHandler();
    currentHandler() = handler ? handler : abortOnBreach;
    return previous;
}

void reportInvariantBreach(const InvariantBreach& breach) {
    currentHandler()(breach);
}
