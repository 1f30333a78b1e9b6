// The toolkit's structural checks: each misuse is caught where invariants are checked (debug and
// sanitizer builds) and, in every build, leaves the structure as it was or sound.
#include "platform/controllers/UIViewController.h"
#include "platform/views/UITableView.h"
#include "support/CaughtMisuse.h"

#include <gtest/gtest.h>

using Caught = std::vector<std::string>;

namespace {
// Also joined into the pattern of a death test below, which is read as a regular expression, so
// the wording must stay free of characters that are special there.
const std::string kCycle = "a view cannot be its own subview, nor hold one of its ancestors";
const std::string kNoView = "insertSubviewAtIndex: no view";
} // namespace

TEST(ViewTreeInvariant, AViewCannotHoldItselfOrAnAncestor) {
    CaughtMisuse misuse;
    auto root = std::make_shared<UIView>();
    auto middle = std::make_shared<UIView>();
    auto leaf = std::make_shared<UIView>();
    root->addSubview(middle);
    middle->addSubview(leaf);

    // The loop is tried at three distances: the top of the tree two levels up, the view itself,
    // and its direct superview through the insert call. The null view comes last, and the expected
    // list follows this order. A null given to addSubview is reported under the name
    // insertSubviewAtIndex.
    leaf->addSubview(root);
    middle->addSubview(middle);
    leaf->insertSubviewAtIndex(middle, 0);
    root->addSubview(nullptr);
    EXPECT_EQ(misuse.take(), CaughtMisuse::expected({kCycle, kCycle, kCycle, kNoView}));
    // A refused call must not detach anything on its way out: the tree is still root, middle,
    // leaf, as it was built.
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_EQ(root->subviews(), std::vector<std::shared_ptr<UIView>>{middle});
    EXPECT_EQ(middle->subviews(), std::vector<std::shared_ptr<UIView>>{leaf});
    EXPECT_TRUE(leaf->subviews().empty());

    // Moving a view to another place in the tree, or within its superview, is no misuse.
    root->addSubview(leaf);
    // The leaf is already a subview of root here, so this only changes its place among its
    // siblings.
    root->insertSubviewAtIndex(leaf, 0);
    leaf->removeFromSuperview();
    // The leaf has no superview by now, and removing it again is accepted silently.
    leaf->removeFromSuperview();
    EXPECT_EQ(misuse.take(), Caught{});
}

TEST(ViewTreeInvariant, TheDefaultHandlerSaysWhereAndAborts) {
    // The threadsafe style runs the test binary afresh for each death check instead of only
    // forking, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Calling the reporter directly works in every build. No CaughtMisuse is alive in this test,
    // so the default handler is the one that answers.
    EXPECT_DEATH(reportInvariantBreach({"a planted breach", "Planted.cpp", 7}),
                 "Planted.cpp:7: invariant broken: a planted breach");
    // Without the checks the call below would return normally, and the death test would fail for
    // want of a death.
    if (kInvariantsChecked) {
        auto view = std::make_shared<UIView>();
        // The line number is matched loosely so that edits to UIView.cpp do not break the test.
        EXPECT_DEATH(view->addSubview(view), "UIView.cpp:[0-9]+: invariant broken: " + kCycle);
    }
}

namespace {

// Rows as a data source and delegate may (mis)answer them.
struct Answers : UITableViewDataSource, UITableViewDelegate {
    long sections = 1;
    long rows = 3;
    // While unset, a tap selects the row that was tapped.
    std::optional<NSIndexPath> chosen; // what will-select turns a tap into, when set

    long numberOfSectionsInTableView(UITableView&) override { return sections; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return rows; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView&,
                                                                 const NSIndexPath& p) override {
        return chosen ? chosen : p;
    }
};

struct TableOf {
    // Declared before the table, so the table's pointer is released first and the answers stay
    // alive at least as long as this struct.
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>();
    TableOf() {
        table->setFrame(CGRectMake(0, 0, 320, 480));
        table->setDataSource(answers);
        table->setDelegate(answers);
    }
};

} // namespace

TEST(TableInvariant, CountsBelowZeroAreMisuseAndCountAsNone) {
    const struct {
        long sections, rows;
        const char* caught;
    } cases[] = {
        {-1, 3, "a table's data source answered a negative number of sections"},
        {1, -3, "a table's data source answered a negative number of rows"},
    };
    // One count is negative at a time while the other stays positive, so each case must yield
    // exactly one report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caught);
        CaughtMisuse misuse;
        TableOf t;
        t.answers->sections = c.sections;
        t.answers->rows = c.rows;
        t.table->reloadData();
        EXPECT_EQ(misuse.take(), CaughtMisuse::expected({c.caught}));
        // With -1 sections, section 0 does not exist; with -3 rows it exists but is empty. Both
        // read as 0.
        EXPECT_EQ(t.table->numberOfRowsInSection(0), 0);
    }
}

TEST(TableInvariant, SelectingARowTheTableDoesNotHaveIsMisuseAndSelectsNothing) {
    // The table has one section with rows 0 to 2, so these paths miss by one past the end and one
    // before the start, first in the row and then in the section.
    for (const NSIndexPath path :
         {NSIndexPath{0, 3}, NSIndexPath{0, -1}, NSIndexPath{1, 0}, NSIndexPath{-1, 0}}) {
        SCOPED_TRACE(std::to_string(path.section) + ", " + std::to_string(path.row));
        CaughtMisuse misuse;
        TableOf t;
        // A valid row is selected first, so that the empty selection checked below shows the bad
        // call cleared it rather than left it in place.
        t.table->selectRowAtIndexPath(NSIndexPath{0, 1});
        t.table->selectRowAtIndexPath(path);
        EXPECT_EQ(misuse.take(),
                  CaughtMisuse::expected({"a table was told to select a row it does not have"}));
        EXPECT_EQ(t.table->indexPathForSelectedRow(), std::nullopt);

        // The tapped row 0 is valid; only the delegate's replacement is out of range, hence the
        // different message.
        t.answers->chosen = path;
        // Layout must come before the tap: the cell looked up on the next line is dereferenced, so
        // it has to exist.
        t.table->layoutSubviews();
        t.table->userTappedCell(*t.table->cellForRowAtIndexPath({0, 0}));
        EXPECT_EQ(misuse.take(), CaughtMisuse::expected(
                                     {"a table's delegate chose a row the table does not have"}));
        EXPECT_EQ(t.table->indexPathForSelectedRow(), std::nullopt);
    }
}

// Out-of-range questions are what a script or a screen may ask (a row it was told of, a list
// that changed): they get sound answers, and are no misuse.
TEST(TableInvariant, QuestionsAboutRowsOutsideTheTableAreNoMisuse) {
    CaughtMisuse misuse;
    TableOf t;
    // Rows are laid out first, so the null cell expected below comes from the path being out of
    // range and not from a table without cells.
    t.table->layoutSubviews();
    EXPECT_EQ(t.table->numberOfRowsInSection(4), 0);
    EXPECT_EQ(t.table->headerTitle(-1), std::nullopt);
    EXPECT_FALSE(t.table->isValidIndexPath({0, 3}));
    EXPECT_EQ(t.table->rectForRowAtIndexPath({0, 3}), CGRect{});
    EXPECT_EQ(t.table->cellForRowAtIndexPath({0, 7}), nullptr);
    EXPECT_FALSE(t.table->canEditRow({2, 0}));
    t.table->deselectRowAtIndexPathAnimated({0, 9}, true);
    // An empty path means no selection, which is a valid request, unlike a path to a row that does
    // not exist.
    t.table->selectRowAtIndexPath(std::nullopt);
    EXPECT_EQ(misuse.take(), Caught{});
}

TEST(ControllerContainmentInvariant, AChildHasOneParentAndNoControllerContainsItself) {
    CaughtMisuse misuse;
    auto parent = std::make_shared<UIViewController>();
    auto child = std::make_shared<UIViewController>();
    auto grandchild = std::make_shared<UIViewController>();
    parent->addChildViewController(child);
    child->addChildViewController(grandchild);
    EXPECT_EQ(misuse.take(), Caught{});

    const std::string cycle = "a controller cannot contain itself, nor one that contains it";
    // As with views, the loop is tried two levels up and on the controller itself, followed by
    // null.
    grandchild->addChildViewController(parent);
    child->addChildViewController(child);
    parent->addChildViewController(nullptr);
    EXPECT_EQ(misuse.take(),
              CaughtMisuse::expected({cycle, cycle, "addChildViewController: no controller"}));
    EXPECT_EQ(parent->parentViewController(), nullptr);
    EXPECT_TRUE(grandchild->childViewControllers().empty());

    parent->addChildViewController(child);
    EXPECT_EQ(misuse.take(),
              CaughtMisuse::expected({"a child controller is added to the parent it has already"}));
    // The repeated add is reported and must not list the child twice.
    EXPECT_EQ(parent->childViewControllers().size(), 1u);

    // Tolerated as a move: the child leaves its first parent.
    auto other = std::make_shared<UIViewController>();
    // Unlike the loops above, this call is reported and still takes effect.
    other->addChildViewController(child);
    EXPECT_EQ(misuse.take(), CaughtMisuse::expected({"a child controller is added to a second "
                                                     "parent before it left the first"}));
    EXPECT_EQ(child->parentViewController(), other);
    EXPECT_TRUE(parent->childViewControllers().empty());

    child->removeFromParentViewController();
    EXPECT_EQ(misuse.take(), Caught{});
    // The child has no parent any more, so this second removal is reported, whereas a view may be
    // removed twice without a report.
    child->removeFromParentViewController();
    EXPECT_EQ(misuse.take(),
              CaughtMisuse::expected({"a controller that is no child is removed from a parent"}));
    EXPECT_TRUE(other->childViewControllers().empty());
    // Once properly removed, a child can join a former parent again with no report.
    parent->addChildViewController(child);
    EXPECT_EQ(misuse.take(), Caught{});
}
