#include "host-qt/bench/ChildProcess.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>

extern char** environ;

std::string ownFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

pid_t startQuietly(const std::string& program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string path = ownFolder() + "/" + program;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}
