#include "support/DriverRun.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

DriverRun runDriver(const std::string& script) {
    char dir[] = "/tmp/dishfolio-driver-XXXXXX";
    if (!mkdtemp(dir)) {
        return {};
    }
    const std::string base = dir;
    std::ofstream(base + "/script") << script;
    const std::string command = std::string("'") + DISHFOLIO_DRIVER + "' '" + base + "/script' >'" +
                                base + "/out' 2>'" + base + "/err'";
    const int raw = std::system(command.c_str());
    DriverRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readAll(base + "/out");
    run.err = readAll(base + "/err");
    std::remove((base + "/script").c_str());
    std::remove((base + "/out").c_str());
    std::remove((base + "/err").c_str());
    rmdir(dir);
    return run;
}
