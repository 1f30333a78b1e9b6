#pragma once

#include "support/DriverRun.h"

#include <filesystem>
#include <string>

// The installed layout in a temporary folder: bin/dishfolio-driver beside share/dishfolio/
// holding the build's resources. The program finds its resources beside itself, so a test can
// damage one resource here and run the real program on it.
class DriverTree {
  public:
    DriverTree();
    ~DriverTree();
    DriverTree(const DriverTree&) = delete;
    DriverTree& operator=(const DriverTree&) = delete;

    bool ok() const { return !root_.empty(); }
    std::filesystem::path resources() const { return root_ / "share" / "dishfolio"; }
    // Puts the build's copy of the resource back.
    void restore(const std::string& name) const;
    DriverRun run(const std::string& script) const;

  private:
    std::filesystem::path root_;
    std::filesystem::path original_; // the build's resource folder
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);
// Replaces the first `from` in `text` with `to`; false when `text` holds no `from`.
bool replaceFirst(std::string& text, const std::string& from, const std::string& to);
