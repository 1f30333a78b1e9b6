/*
 * Builds a private copy of the installed program and its resources, and runs scripts on it. The
 * constructor makes the whole tree or leaves root_ empty, which ok() reports; check that before
 * using the other methods. Each run reuses the same script, out and err files in the tree, so runs
 * on one tree must follow one another.
 */
#include "reliability/DriverTree.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written before a
    // reader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool replaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return false;
    }
    text.replace(at, from.size(), to);
    return true;
}

DriverTree::DriverTree() {
    char pattern[] = "/tmp/dishfolio-tree-XXXXXX";
    if (!mkdtemp(pattern)) {
        return;
    }
    const fs::path driver = DISHFOLIO_DRIVER;
    // Two steps up from the driver is the install root: /b/bin/dishfolio-driver gives
    // /b/share/dishfolio.
    original_ = (driver.parent_path().parent_path() / "share" / "dishfolio").lexically_normal();
    const fs::path root = pattern;
    std::error_code error;
    fs::create_directories(root / "bin", error);
    // A hard link costs nothing; across file systems it has to be a copy.
    fs::create_hard_link(driver, root / "bin" / "dishfolio-driver", error);
    if (error) {
        error.clear();
        fs::copy_file(driver, root / "bin" / "dishfolio-driver", error);
    }
    if (!error) {
        fs::create_directories(root / "share", error);
        fs::copy(original_, root / "share" / "dishfolio", error);
    }
    if (error) {
        fs::remove_all(root, error);
        return;
    }
    // Set last, so a tree that failed halfway is never reported as usable.
    root_ = root;
}

DriverTree::~DriverTree() {
    std::error_code ignored;
    if (ok()) {
        fs::remove_all(root_, ignored);
    }
}

void DriverTree::restore(const std::string& name) const {
    std::error_code ignored;
    fs::copy_file(original_ / name, resources() / name, fs::copy_options::overwrite_existing,
                  ignored);
}

DriverRun DriverTree::run(const std::string& script) const {
    writeFile(root_ / "script", script);
    // A launch that waits on something never comes back: the deadline turns that into a failure.
    const std::string command = "timeout -k 5 60 '" +
                                (root_ / "bin" / "dishfolio-driver").string() + "' '" +
                                (root_ / "script").string() + "' >'" + (root_ / "out").string() +
                                "' 2>'" + (root_ / "err").string() + "'";
    const int raw = std::system(command.c_str());
    DriverRun result;
    // std::system returns a wait status, not an exit code. A run stopped by the deadline also ends
    // with a non-zero status, as timeout reports it in its own exit code.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(root_ / "out");
    result.err = readFile(root_ / "err");
    return result;
}
