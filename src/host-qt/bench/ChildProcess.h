#pragma once

#include <string>
#include <sys/types.h>

// A program of the benchmarks' own folder, started with the current environment and with its
// output thrown away, so that only the figures of the measuring program are printed.
// -1 when it cannot be started.
pid_t startQuietly(const std::string& program);

// The folder this program lives in.
std::string ownFolder();
