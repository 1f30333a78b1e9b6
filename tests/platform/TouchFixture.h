#pragma once

#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/views/UITableView.h"
#include "support/LetTimePass.h"
#include "support/ShowInWindow.h"

#include <gtest/gtest.h>

// A screen that is one table of numbered rows under a navigation bar, touched by a finger
// whose every event happens at a media time the test chooses.
class TouchFixture : public ::testing::Test {
  protected:
    struct Rows : UITableViewDataSource, UITableViewDelegate {
        long numberOfSectionsInTableView(UITableView&) override { return 1; }
        long tableViewNumberOfRowsInSection(UITableView&, long) override { return count; }
        std::shared_ptr<UITableViewCell>
        tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& p) override {
            auto cell = std::make_shared<UITableViewCell>();
            cell->textLabel()->setText("Row " + std::to_string(p.row));
            return cell;
        }
        bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override {
            return true;
        }
        void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                          UITableViewCellEditingStyle,
                                                          const NSIndexPath&) override {
            --count;
            table.reloadData();
        }
        void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& p) override {
            selected.push_back(p.row);
        }
        long count = 200;
        std::vector<long> selected;
    };

    void SetUp() override {
        screen = std::make_shared<UIViewController>();
        table = std::make_shared<UITableView>();
        table->setDataSource(rows);
        table->setDelegate(rows);
        screen->view()->addSubview(table);
        CASetCurrentMediaTime(now);
        showInWindow(screen, {375, 667});
        table->setFrame(screen->view()->bounds());
        app().layoutIfNeeded();
    }
    void TearDown() override {
        app().resetForTesting();
        settle(); // nothing keeps moving into the next test
    }

    static UIApplication& app() { return *UIApplication::sharedApplication(); }
    void wait(double seconds) {
        letTimePass(seconds);
        now = CACurrentMediaTime();
    }
    void settle() { wait(10); }
    void down(CGPoint p) { app().touchDown(p); }
    void moveTo(CGPoint p, double after = 0.016) {
        wait(after);
        app().touchMove(p);
    }
    void up(CGPoint p) { app().touchUp(p); }
    // A finger that moves `distance` points (negative: upwards) in steady steps at `speed`
    // points per second and lets go while still moving.
    void flick(CGPoint from, CGFloat distance, CGFloat speed) {
        constexpr int kSteps = 6;
        const double step = std::abs(distance) / kSteps / speed;
        down(from);
        for (int i = 1; i <= kSteps; ++i) {
            moveTo({from.x, from.y + distance * i / kSteps}, step);
        }
        up({from.x, from.y + distance});
    }
    // Where a row's middle is in the window.
    CGPoint rowPoint(long row, CGFloat x = 200) {
        const CGRect r = table->rectForRowAtIndexPath({0, row});
        return table->convertPointToView({x, r.minY() + r.height() / 2}, nullptr);
    }
    std::shared_ptr<UITableViewCell> cell(long row) {
        return table->cellForRowAtIndexPath({0, row});
    }
    CGFloat offset() const { return table->contentOffset().y; }

    double now = 100;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UITableView> table;
};
