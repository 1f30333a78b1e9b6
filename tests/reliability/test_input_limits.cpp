// Every input the launch reads has a limit: a resource is read only when it is a regular file of
// at most its kind's size, whatever stands under its name.
#include "platform/ResourceFile.h"
#include "platform/graphics/UIImage.h"
#include "reliability/DriverTree.h"
#include "reliability/ForgedPictures.h"
#include "reliability/TreeSuite.h"
#include "support/DriverRun.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

class ResourceNotAFile : public TreeSuite<ResourceInPlace> {
  protected:
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(tree_->resources() / GetParam().name, ignored);
        tree_->restore(GetParam().name);
    }
};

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

// ---- Pictures --------------------------------------------------------------------------------

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false; // the sanitizer reserves terabytes up front
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Runs the work in a child process whose address space may grow by at most `budget` bytes:
// any attempt to take more fails there (an allocation throws). True when the child got through.
bool getsThroughWithin(std::size_t budget, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit limit{now + budget, now + budget};
        setrlimit(RLIMIT_AS, &limit);
        // Nothing may leave the child but its exit status: not an exception into the test.
        try {
            work();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PictureLimit, AHugeDeclaredSizeCostsAtMostAPictureAtTheLimit) {
    if (!kAddressSpaceCanBeLimited) {
        GTEST_SKIP() << "the address space cannot be limited under the address sanitizer";
    }
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    const struct {
        const char* what;
        std::string bytes;
        std::size_t budget;
        bool shows;
    } cases[] = {
        // Refused from its header: no memory for pixels at all.
        {"PNG declaring 7,071 x 7,071", pngDeclaring(pngOfSize(40, 40), 7'071, 7'071), 16 * kMiB,
         false},
        {"PNG declaring 16,384 x 16,384", pngDeclaring(pngOfSize(40, 40), 16'384, 16'384),
         16 * kMiB, false},
        // Decoded at an eighth when drawn, 4,096 pixels a side (64 MiB); its data runs out, so
        // it shows transparent at that size.
        {"JPEG declaring 32,768 x 32,768", jpegDeclaring(32'768, 32'768), 80 * kMiB, true},
        {"JPEG declaring 65,000 x 65,000", jpegDeclaring(65'000, 65'000), 16 * kMiB, false},
        // At the limit: its bitmap and a little more.
        {"PNG of 4,096 x 4,096", pngOfSize(4'096, 4'096), 80 * kMiB, true},
    };
    for (const auto& c : cases) {
        const bool gotThrough = getsThroughWithin(c.budget, [&] {
            const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
            const auto image = UIImage::initWithData(bytes);
            const bool shows = image && image->cgImage();
            _exit(shows == c.shows ? 0 : 2);
        });
        EXPECT_TRUE(gotThrough) << c.what << " (" << c.bytes.size() << " bytes)";
    }
}

// ---- Messages --------------------------------------------------------------------------------

// A huge name or value in a broken interface file or a driver script: the one line that says
// what is wrong stays a short line.
struct HugeInMessage {
    const char* what;
    std::string from; // in the interface file; empty: the script is broken instead
    std::string to;
    std::string script;
    std::string says; // the line starts so
    int status = 1;
};

const std::string kMegabyte(1 << 20, '1');
const std::string kTenMegabytes(10 << 20, 'L');

const HugeInMessage kHugeInMessages[] = {
    {"a megabyte frame value", R"(frame="16 4 343 22")", "frame=\"" + kMegabyte + "\"", "",
     "Main.storyboard: scene \"week\": bad value \"1111"},
    {"a megabyte class name", R"(class="WeekViewController")", "class=\"" + kMegabyte + "\"", "",
     "Main.storyboard: scene \"week\": unknown class \"1111"},
    {"a megabyte element name", "<tabBarItem ", "<t" + std::string(1 << 20, 'a') + " ", "",
     "Main.storyboard: scene \"weekNavigation\": unknown element <taaa"},
    {"a ten megabyte label to tap", "", "", "tap \"" + kTenMegabytes + "\"\n",
     "line 1: no view labelled \"LLLL"},
    {"a ten megabyte tab title", "", "", "tab \"" + kTenMegabytes + "\"\n",
     "line 1: no tab \"LLLL"},
    {"a ten megabyte command", "", "", kTenMegabytes + "\n", "line 1: unknown command \"LLLL", 2},
};

void PrintTo(const HugeInMessage& c, std::ostream* out) {
    *out << c.what;
}

class HugeNameInMessage : public TreeSuite<HugeInMessage> {
  protected:
    void TearDown() override { tree_->restore("Main.storyboard"); }
};

TEST_P(HugeNameInMessage, IsCutInItsOneLineError) {
    ASSERT_TRUE(tree_->ok());
    const auto& c = GetParam();
    if (!c.from.empty()) {
        const fs::path file = tree_->resources() / "Main.storyboard";
        std::string xml = readFile(file);
        ASSERT_TRUE(replaceFirst(xml, c.from, c.to))
            << "the interface file no longer holds " << c.from;
        writeFile(file, xml);
    }
    const auto run = tree_->run(c.from.empty() ? c.script : "print\n");
    EXPECT_EQ(run.status, c.status);
    EXPECT_LE(run.err.size(), 240u) << run.err.substr(0, 300);
    EXPECT_TRUE(run.err.starts_with(c.says)) << run.err.substr(0, 300);
    EXPECT_NE(run.err.find("\u2026"), std::string::npos) << run.err.substr(0, 300);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeNameInMessage, testing::ValuesIn(kHugeInMessages),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// ---- Typing and pasting ------------------------------------------------------------------------

// A paste is one edit: a megabyte of mixed scripts lands whole in a collection's name, and
// typing goes on after it.
TEST(PastedText, AMegabyteThroughTheDriverLandsWholeInTheName) {
    const std::string piece = "Caf\xC3\xA9 cr\xC3\xA8me \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "
                              "\xF0\x9F\x8D\xB3 ";
    std::string pasted;
    while (pasted.size() < (1u << 20)) {
        pasted += piece;
    }
    const auto run = runDriver("tab Dishfolios\ntap Add\npaste \"" + pasted +
                               "\"\ntype \"!\"\nreturn\nback\nexpect \"" + pasted + "!\"\n");
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 300);
}

} // namespace
