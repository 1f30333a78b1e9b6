#pragma once

// Checks of the toolkit's structure against misuse by the code that calls it: a view made its
// own ancestor, a table told of rows it does not have, a controller contained twice. A user's
// input never breaks one (it gets the sound behaviour the toolkit gives it). On in debug and
// sanitizer builds, where a breach goes to the handler, which by default says where and aborts;
// release builds keep only the tolerant path that follows each check.

#if !defined(NDEBUG) || defined(DISHFOLIO_CHECK_INVARIANTS)
#define DF_INVARIANTS_CHECKED 1
#define DF_MISUSE(what) reportInvariantBreach({(what), __FILE__, __LINE__})
#else
#define DF_INVARIANTS_CHECKED 0
#define DF_MISUSE(what) ((void)0)
#endif

inline constexpr bool kInvariantsChecked = DF_INVARIANTS_CHECKED;

struct InvariantBreach {
    const char* what;
    const char* file;
    int line;
};

using InvariantHandler = void (*)(const InvariantBreach&);

// Puts a handler in place of the current one (tests catch breaches with it); answers the one it
// replaces. A null handler puts back the default, which prints the breach and aborts.
InvariantHandler setInvariantHandler(InvariantHandler handler);
void reportInvariantBreach(const InvariantBreach& breach);
