// Every input the launch reads has a limit: a resource is read only when it is a regular file of
// at most its kind's size, whatever stands under its name.
#include "platform/ResourceFile.h"
#include "reliability/DriverTree.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed with it.
class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/dishfolio-limits-XXXXXX";
        if (mkdtemp(pattern)) {
            path_ = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// What stands under a resource's name.
enum class Stand { File, Fifo, Folder, Sparse, DeviceLink };

// Puts it there; a file gets `size` bytes, a sparse file `size` bytes it never wrote.
void make(const fs::path& at, Stand stand, std::size_t size = 0) {
    std::error_code ignored;
    fs::remove_all(at, ignored);
    switch (stand) {
    case Stand::File:
        writeFile(at, std::string(size, 'x'));
        break;
    case Stand::Fifo:
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
        break;
    case Stand::Folder:
        fs::create_directory(at);
        break;
    case Stand::Sparse: {
        const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
        break;
    }
    case Stand::DeviceLink:
        fs::create_symlink("/dev/zero", at);
        break;
    }
}

TEST(ResourceFile, ReadsOnlyARegularFileUpToItsLimit) {
    constexpr std::size_t kLimit = 1000;
    const struct {
        const char* what;
        Stand stand;
        std::size_t size;
        const char* whyNot; // empty: read
    } cases[] = {
        {"an empty file", Stand::File, 0, ""},
        {"a file at the limit", Stand::File, kLimit, ""},
        {"a file a byte past the limit", Stand::File, kLimit + 1, "larger than 1000 bytes"},
        {"a sparse file of a terabyte", Stand::Sparse, std::size_t{1} << 40,
         "larger than 1000 bytes"},
        {"a FIFO nobody writes to", Stand::Fifo, 0, "not a file"},
        {"a folder", Stand::Folder, 0, "not a file"},
        {"a link to /dev/zero", Stand::DeviceLink, 0, "not a file"},
    };
    TempFolder folder;
    const fs::path at = folder.path() / "resource";
    for (const auto& c : cases) {
        make(at, c.stand, c.size);
        const ResourceFile read = readResourceFile(at, kLimit);
        EXPECT_EQ(read.whyNot, c.whyNot) << c.what;
        EXPECT_EQ(read.bytes.has_value(), *c.whyNot == '\0') << c.what;
        if (read.bytes) {
            EXPECT_EQ(read.bytes->size(), c.size) << c.what;
        }
    }
    EXPECT_EQ(readResourceFile(folder.path() / "none", kLimit).whyNot, "no such file");
    EXPECT_EQ(readResourceFile(at / "below a folder that is not one", kLimit).whyNot,
              "no such file");
}

TEST(ResourceFile, TheLimitsOfTheLaunchAreMebibytes) {
    const struct {
        std::size_t limit;
        const char* whyNot;
    } cases[] = {
        {kMaxInterfaceFileBytes, "larger than 8 MiB"},
        {kMaxPictureFileBytes, "larger than 64 MiB"},
        {kMaxFontFileBytes, "larger than 32 MiB"},
    };
    TempFolder folder;
    const fs::path at = folder.path() / "resource";
    for (const auto& c : cases) {
        make(at, Stand::Sparse, c.limit + 1);
        EXPECT_EQ(readResourceFile(at, c.limit).whyNot, c.whyNot);
        make(at, Stand::Sparse, c.limit);
        EXPECT_TRUE(readResourceFile(at, c.limit).bytes) << c.whyNot;
    }
}

// Each resource of the launch with something else than a file under its name: the interface
// file stops the launch with one line, the others are done without.
struct ResourceInPlace {
    const char* name;
    Stand stand;
    int status;
    const char* message; // the whole standard error
};

const ResourceInPlace kResourcesInPlace[] = {
    {"Main.storyboard", Stand::Fifo, 1, "Main.storyboard: not a file\n"},
    {"Main.storyboard", Stand::Folder, 1, "Main.storyboard: not a file\n"},
    {"Main.storyboard", Stand::Sparse, 1, "Main.storyboard: larger than 8 MiB\n"},
    {"FontAwesome.otf", Stand::Fifo, 0, ""},
    {"FontAwesome.otf", Stand::DeviceLink, 0, ""},
    {"Omelette.JPG", Stand::Fifo, 0, ""},
    {"Omelette.JPG", Stand::Sparse, 0, ""},
};

std::string standName(Stand stand) {
    switch (stand) {
    case Stand::File:
        return "file";
    case Stand::Fifo:
        return "FIFO";
    case Stand::Folder:
        return "folder";
    case Stand::Sparse:
        return "huge_file";
    case Stand::DeviceLink:
        return "device";
    }
    return "";
}

void PrintTo(const ResourceInPlace& c, std::ostream* out) {
    *out << c.name << " as " << standName(c.stand);
}

class ResourceNotAFile : public testing::TestWithParam<ResourceInPlace> {
  protected:
    static void SetUpTestSuite() { tree_ = new DriverTree(); }
    static void TearDownTestSuite() {
        delete tree_;
        tree_ = nullptr;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(tree_->resources() / GetParam().name, ignored);
        tree_->restore(GetParam().name);
    }
    static DriverTree* tree_;
};
DriverTree* ResourceNotAFile::tree_ = nullptr;

TEST_P(ResourceNotAFile, NeitherHangsNorStopsTheLaunchSilently) {
    ASSERT_TRUE(tree_->ok());
    const auto& c = GetParam();
    // Past every limit, never written: reading it would take 4 GiB of zeros.
    make(tree_->resources() / c.name, c.stand, std::size_t{4} << 30);
    const auto run = tree_->run("tab Week\n"
                                "expect \"Omelette\" in \"Wednesday\" / \"Breakfast\"\n");
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, c.message);
}

INSTANTIATE_TEST_SUITE_P(Launch, ResourceNotAFile, testing::ValuesIn(kResourcesInPlace),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             name = name.substr(0, name.find('.'));
                             return name + "_as_" + standName(info.param.stand);
                         });

} // namespace
