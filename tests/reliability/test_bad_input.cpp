// Hostile and broken input from outside: damaged pictures, pictures too large to hold, broken
// interface files, huge names, long lists and ill-formed text. Each gets the sound behaviour,
// with a clear message where someone has to act, and nothing typed is lost.
#include "app/SampleData.h"
#include "dishfolios/DishfolioViewController.h"
#include "model/Stores.h"
#include "platform/Resources.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/graphics/UIImage.h"
#include "platform/storyboard/UIStoryboard.h"
#include "platform/text/Utf8.h"
#include "reliability/DriverTree.h"
#include "reliability/ForgedPictures.h"
#include "reliability/TreeSuite.h"
#include "support/ShowInWindow.h"
#include "support/StoresSetAside.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// U+FFFD, as many times as asked.
std::string replacements(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\xEF\xBF\xBD";
    }
    return text;
}

// A case's description as a test name.
std::string testName(std::string what) {
    std::replace(what.begin(), what.end(), ' ', '_');
    return what;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// ---- Pictures -----------------------------------------------------------------------------

struct PictureDamage {
    const char* what;
    // The damaged file's bytes from the good ones; nothing removes the file.
    std::optional<std::string> (*damage)(const std::string& good);
};

const PictureDamage kPictureDamages[] = {
    {"missing", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }},
    {"empty", [](const std::string&) -> std::optional<std::string> { return ""; }},
    {"truncated",
     [](const std::string& good) -> std::optional<std::string> {
         return good.substr(0, good.size() / 3);
     }},
    {"corrupt",
     [](const std::string& good) -> std::optional<std::string> {
         // The JPEG signature stays; everything after the first markers is noise.
         std::string bytes = good;
         for (std::size_t i = 64; i < bytes.size(); ++i) {
             bytes[i] = static_cast<char>((i * 7919) % 251);
         }
         return bytes;
     }},
    {"not a picture",
     [](const std::string&) -> std::optional<std::string> { return "<html>404 Not Found</html>"; }},
};

void PrintTo(const PictureDamage& damage, std::ostream* out) {
    *out << damage.what;
}

class BadPictureFile : public TreeSuite<PictureDamage> {
  protected:
    void TearDown() override {
        setResourceDirectoryForTesting({});
        tree_->restore(kDamaged);
    }
    void damage() const {
        const fs::path file = tree_->resources() / kDamaged;
        const auto bytes = GetParam().damage(readFile(file));
        if (bytes) {
            writeFile(file, *bytes);
        } else {
            fs::remove(file);
        }
    }

    static constexpr const char* kDamaged = "Omelette.JPG";
};

TEST_P(BadPictureFile, GivesNoPictureAndLeavesTheOthers) {
    ASSERT_TRUE(tree_->ok());
    damage();
    setResourceDirectoryForTesting(tree_->resources());
    EXPECT_FALSE(picturePNG(kDamaged));
    EXPECT_FALSE(UIImage::imageNamed(kDamaged));
    const auto good = picturePNG("hotpocket.jpg");
    ASSERT_TRUE(good);
    EXPECT_TRUE(UIImage::initWithData(*good));
}

TEST_P(BadPictureFile, TheAppLaunchesAndShowsTheRecipeWithoutIt) {
    ASSERT_TRUE(tree_->ok());
    damage();
    const auto run = tree_->run("tab Week\n"
                                "expect \"Omelette\" in \"Wednesday\" / \"Breakfast\"\n"
                                "expect \"Hot Pocket\" in \"Wednesday\" / \"Lunch\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Damages, BadPictureFile, testing::ValuesIn(kPictureDamages),
                         [](const auto& info) { return testName(info.param.what); });

TEST(HugePicture, DeclaringMorePixelsThanAPictureMayHaveIsRefused) {
    ASSERT_TRUE(UIImage::initWithData(bytesOf(pngDeclaring(pngOfSize(2, 2), 2, 2))))
        << "the altered file is valid";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"PNG 100,000 x 100,000", pngDeclaring(pngOfSize(2, 2), 100'000, 100'000)},
        {"PNG 16,384 x 16,384", pngDeclaring(pngOfSize(2, 2), 16'384, 16'384)},
        {"PNG 7,071 x 7,071 (the area of 50 million pixels)",
         pngDeclaring(pngOfSize(2, 2), 7'071, 7'071)},
        {"PNG 1 x 4,000,000,000", pngDeclaring(pngOfSize(2, 2), 1, 4'000'000'000u)},
        {"JPEG 65,000 x 65,000", jpegDeclaring(65'000, 65'000)},
        {"JPEG 60,000 x 10", jpegDeclaring(60'000, 10)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(UIImage::initWithData(bytesOf(c.bytes))) << c.what;
    }
}

TEST(HugePicture, AsAResourceGivesNoPicture) {
    char pattern[] = "/tmp/dishfolio-huge-picture-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    const fs::path dir = pattern;
    writeFile(dir / "huge.png", pngDeclaring(pngOfSize(2, 2), 100'000, 100'000));
    setResourceDirectoryForTesting(dir);
    EXPECT_FALSE(picturePNG("huge.png"));
    setResourceDirectoryForTesting({});
    fs::remove_all(dir);
}

// ---- Interface files ----------------------------------------------------------------------

struct BrokenStoryboard {
    const char* what;
    // Replaces the first `from` in the real file by `to`; an empty `from` cuts the file.
    std::string from;
    std::string to;
    std::string message; // what the one line says, after the file name
};

const BrokenStoryboard kBrokenStoryboards[] = {
    {"unknown class", R"(class="WeekViewController")", R"(class="WeekViewControlr")",
     R"(unknown class "WeekViewControlr")"},
    {"outlet of the wrong kind", R"(<outlet property="label" destination="name"/>)",
     R"(<outlet property="label" destination="add"/>)", R"(but "add" is a "UIButton")"},
    {"unknown selector", R"(selector="editMeals:")", R"(selector="editMeal:")",
     R"(unknown selector "editMeal:")"},
    {"unknown reuse identifier", R"(<tableViewCell reuseIdentifier="cell" style="value1"/>)",
     R"(<tableViewCell reuseIdentifier="row" style="value1"/>)",
     R"(unknown reuse identifier "cell")"},
    {"unknown element", R"(<tabBarItem title="Week"/>)", R"(<tabBarItm title="Week"/>)",
     "unknown element <tabBarItm>"},
    {"bytes after a NUL", "</storyboard>", std::string("</storyboard>\0<scene/>", 22),
     "malformed XML: a NUL byte"},
    {"document type declaration", "<storyboard ",
     "<!DOCTYPE storyboard [<!ENTITY big \"big\">]>\n<storyboard ",
     "a document type declaration (<!DOCTYPE ...>) is not allowed"},
    {"malformed XML", "", "", "malformed XML"},
    {"empty file", "", "empty", "malformed XML"},
};

void PrintTo(const BrokenStoryboard& broken, std::ostream* out) {
    *out << broken.what;
}

class BrokenInterfaceFile : public TreeSuite<BrokenStoryboard> {
  protected:
    void TearDown() override { tree_->restore("Main.storyboard"); }
};

TEST_P(BrokenInterfaceFile, StopsTheLaunchWithOneLineNamingTheProblem) {
    ASSERT_TRUE(tree_->ok());
    const fs::path file = tree_->resources() / "Main.storyboard";
    std::string xml = readFile(file);
    const auto& c = GetParam();
    if (!c.from.empty()) {
        ASSERT_TRUE(replaceFirst(xml, c.from, c.to))
            << "the interface file no longer holds " << c.from;
    } else {
        xml = c.to == "empty" ? "" : xml.substr(0, xml.size() / 2);
    }
    writeFile(file, xml);

    const auto run = tree_->run("print\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("Main.storyboard: ")) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenInterfaceFile, testing::ValuesIn(kBrokenStoryboards),
                         [](const auto& info) { return testName(info.param.what); });

TEST(MissingInterfaceFile, StopsTheLaunchNamingTheFile) {
    DriverTree tree;
    ASSERT_TRUE(tree.ok());
    fs::remove(tree.resources() / "Main.storyboard");
    const auto run = tree.run("print\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Main.storyboard"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no such file"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// ---- Screens with huge input --------------------------------------------------------------

// Stands between a table and its screen and counts the rows the table asks for.
class CountingDataSource : public UITableViewDataSource {
  public:
    explicit CountingDataSource(std::shared_ptr<UITableViewDataSource> screen)
        : screen_(std::move(screen)) {}

    long numberOfSectionsInTableView(UITableView& t) override {
        return screen_->numberOfSectionsInTableView(t);
    }
    long tableViewNumberOfRowsInSection(UITableView& t, long section) override {
        return screen_->tableViewNumberOfRowsInSection(t, section);
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& t,
                                                                    const NSIndexPath& p) override {
        ++cellsAsked;
        return screen_->tableViewCellForRowAtIndexPath(t, p);
    }
    bool tableViewCanEditRowAtIndexPath(UITableView& t, const NSIndexPath& p) override {
        return screen_->tableViewCanEditRowAtIndexPath(t, p);
    }
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& t, UITableViewCellEditingStyle s,
                                                      const NSIndexPath& p) override {
        screen_->tableViewCommitEditingStyleForRowAtIndexPath(t, s, p);
    }

    long cellsAsked = 0;

  private:
    std::shared_ptr<UITableViewDataSource> screen_;
};

// The real screens from the interface file, shown in a window, on stores of the test's own.
class HugeInputScreens : public testing::Test {
  protected:
    void SetUp() override {
        auto loaded =
            UIStoryboard::load(fs::path(DISHFOLIO_SOURCE_DIR) / "resources" / "Main.storyboard");
        ASSERT_TRUE(std::holds_alternative<std::shared_ptr<UIStoryboard>>(loaded))
            << std::get<StoryboardError>(loaded).message;
        storyboard_ = std::get<std::shared_ptr<UIStoryboard>>(loaded);
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    template <class Screen> std::shared_ptr<Screen> make(const std::string& scene) {
        auto screen = std::dynamic_pointer_cast<Screen>(
            storyboard_->instantiateViewControllerWithIdentifier(scene));
        EXPECT_TRUE(screen) << scene;
        return screen;
    }

    static void show(const std::shared_ptr<UIViewController>& screen) {
        showInWindow(screen, UIApplication::screenSize());
    }

    // Puts a counting spy between the screen's table and the screen.
    std::shared_ptr<CountingDataSource> spyOn(UITableViewController& screen) {
        auto spy = std::make_shared<CountingDataSource>(
            std::dynamic_pointer_cast<UITableViewDataSource>(screen.sharedAs<UIViewController>()));
        screen.tableView()->setDataSource(spy);
        screen.tableView()->reloadData();
        UIApplication::sharedApplication()->layoutIfNeeded();
        return spy;
    }

    static void scrollTo(UITableView& table, CGFloat y) {
        table.setContentOffset({0, y});
        UIApplication::sharedApplication()->layoutIfNeeded();
    }

    // A row's text, laid out as on screen.
    static std::string rowText(UITableView& table, long row) {
        auto cell = table.cellForRowAtIndexPath({0, row});
        return cell ? cell->textLabel()->text().value_or("") : "<row not on screen>";
    }

    // What a long list may ask for at once: the rows that fit on screen and a margin.
    static long onePage(UITableView& table) {
        return static_cast<long>(table.bounds().height() / table.rowHeight()) + 8;
    }

    std::shared_ptr<UIStoryboard> storyboard_;

  private:
    StoresSetAside stores_;
};

TEST_F(HugeInputScreens, TenThousandCollectionsAskOnlyForTheRowsOnScreen) {
    for (int i = 0; i < 10'000; ++i) {
        allDishfolios().push_back(std::make_shared<Dishfolio>("Collection " + std::to_string(i)));
    }
    auto screen = make<UITableViewController>("dishfolios");
    ASSERT_TRUE(screen);
    show(screen);
    auto& table = *screen->tableView();
    auto spy = spyOn(*screen);
    EXPECT_EQ(table.numberOfRowsInSection(0), 10'000);
    EXPECT_GT(spy->cellsAsked, 0);
    EXPECT_LE(spy->cellsAsked, onePage(table));
    EXPECT_EQ(rowText(table, 0), "Collection 0");

    spy->cellsAsked = 0;
    scrollTo(table, table.contentSize().height - table.bounds().height());
    EXPECT_LE(spy->cellsAsked, onePage(table));
    EXPECT_EQ(rowText(table, 9'999), "Collection 9999");
}

TEST_F(HugeInputScreens, AHundredThousandCartEntriesCostTheSamePerFrameAsTen) {
    std::vector<CartEntry> entries;
    for (int i = 0; i < 100'000; ++i) {
        entries.push_back({"Item " + std::to_string(i), std::to_string(i % 7) + " cups"});
    }
    shoppingCart().setEntries(std::move(entries));
    auto screen = make<UITableViewController>("cart");
    ASSERT_TRUE(screen);
    show(screen);
    auto& table = *screen->tableView();
    auto spy = spyOn(*screen);
    EXPECT_EQ(table.numberOfRowsInSection(0), 100'000);
    EXPECT_LE(spy->cellsAsked, onePage(table));

    // A frame with nothing new asks for nothing; a scroll by one row asks for about one row.
    spy->cellsAsked = 0;
    table.setNeedsLayout();
    UIApplication::sharedApplication()->layoutIfNeeded();
    EXPECT_EQ(spy->cellsAsked, 0);
    scrollTo(table, table.rowHeight());
    EXPECT_LE(spy->cellsAsked, 2);

    // Page by page through the middle, each page costs a page; the rows stay true.
    const CGFloat page = table.bounds().height();
    for (int i = 1; i <= 5; ++i) {
        spy->cellsAsked = 0;
        scrollTo(table, 50'000 * table.rowHeight() + i * page);
        EXPECT_LE(spy->cellsAsked, onePage(table));
    }
    const auto first = table.indexPathsForVisibleRows().front();
    EXPECT_EQ(rowText(table, first.row), "Item " + std::to_string(first.row));
    EXPECT_EQ(shoppingCart().count(), 100'000);
}

// The collection editor with a collection being named, its name field focused.
class NameField : public HugeInputScreens {
  protected:
    void SetUp() override {
        HugeInputScreens::SetUp();
        dishfolio_ = std::make_shared<Dishfolio>("");
        allDishfolios().push_back(dishfolio_);
        screen_ = make<DishfolioViewController>("dishfolio");
        ASSERT_TRUE(screen_);
        // The editor is opened with its collection, as the list's segue does.
        screen_->setDishfolio(dishfolio_);
        show(screen_);
        field_ = screen_->titleField();
        ASSERT_TRUE(field_);
        ASSERT_TRUE(field_->becomeFirstResponder());
    }
    void paste(const std::string& text) { ASSERT_TRUE(field_->insertText(text)); }
    void type(const std::string& key) {
        ASSERT_TRUE(UIApplication::sharedApplication()->typeText(key));
    }

    std::shared_ptr<Dishfolio> dishfolio_;
    std::shared_ptr<DishfolioViewController> screen_;
    std::shared_ptr<UITextField> field_;
};

TEST_F(NameField, AOneMegabyteNameKeepsEveryByte) {
    const struct {
        const char* what;
        std::string unit;
    } cases[] = {
        {"ASCII", "Pasta "},
        {"accents, combining marks, emoji, right-to-left",
         "Caf\xC3\xA9 e\xCC\x81 \xF0\x9F\x8D\xB3 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "},
    };
    for (const auto& c : cases) {
        field_->setText("");
        dishfolio_->setName("");
        std::string huge;
        while (huge.size() < (1u << 20)) {
            huge += c.unit;
        }
        paste(huge);
        type("!");
        type("\xF0\x9F\x8D\x9D"); // spaghetti, two UTF-16 units
        const std::string expected = huge + "!\xF0\x9F\x8D\x9D";
        EXPECT_EQ(dishfolio_->name().size(), expected.size()) << c.what;
        EXPECT_TRUE(dishfolio_->name() == expected) << c.what;
        EXPECT_TRUE(field_->text() == expected) << c.what;

        ASSERT_TRUE(UIApplication::sharedApplication()->pressDelete());
        EXPECT_TRUE(dishfolio_->name() == huge + "!") << c.what << ": backspace takes the pair";
    }
}

TEST_F(NameField, InvalidUtf8BecomesReplacementCharactersAndNeverCorruptsTheName) {
    paste("Caf\xC3\xA9");
    // Keystrokes from outside with broken bytes: a stray continuation, a cut-off sequence, a
    // surrogate, an overlong form and a value past U+10FFFF.
    for (const char* key : {"\x80", "\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"}) {
        type(key);
    }
    type("!");
    // One U+FFFD for each byte that does not begin a well-formed sequence.
    EXPECT_EQ(dishfolio_->name(), "Caf\xC3\xA9" + replacements(11) + "!");

    // A paste with broken bytes in the middle of the name keeps both sides whole.
    field_->setSelectedRange({3, 1}); // the "é"
    paste("\xFF\xF0\x9F\x8D");
    EXPECT_EQ(dishfolio_->name(), "Caf" + replacements(4) + replacements(11) + "!");
    EXPECT_EQ(dishfolio_->name(), field_->text());
    EXPECT_EQ(sanitizeUtf8(dishfolio_->name()), dishfolio_->name());
}

TEST(InvalidUtf8, TypedThroughTheDriverShowsReplacementCharactersInTheList) {
    const auto run = runDriver("tab Dishfolios\n"
                               "tap Add\n"
                               "type \"Caf\\xC3\\xA9 \\xFF\\xC3(\"\n"
                               "return\n"
                               "back\n"
                               "expect \"Caf\\u00E9 \\uFFFD\\uFFFD(\"\n"
                               "expect \"Favorite Foods\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

} // namespace
