#pragma once

#include <string>

// Runs the dishfolio-driver binary on a script, as a user would, and collects what it wrote.
struct DriverRun {
    std::string out; // the app's own standard output
    std::string err; // the driver's output: screen prints and errors
    int status = -1;
};

DriverRun runDriver(const std::string& script);
