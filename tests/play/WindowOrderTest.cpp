/*
 * Checks that a window opened later lies over the menu's windows and over running work, and that
 * work left before its end gives no result. The fixture opens three kinds of window over whatever
 * is there and closes them again; since a covered button cannot be tapped, the taps themselves
 * prove the order.
 */
#include "day/activities/WorkingOverlay.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/TipsPanel.h"
#include "progress/guide/Guide.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/events/EventMake.h"
#include "publishing/finished/FinshBook.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

class WindowOrder : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        Guide::S->Guides.fill(1);
    }

    // The driver refuses to tap what is covered, so each of these must have opened on top.
    void OpenAndCloseOthers() {
        // Each window is closed before the next opens, so all three are tested against the same
        // window below.
        Player().Back();
        Frames(30);
        Tap("btn_back");

        EventMake::S->CreatTongzhi({"通知"});
        Frames(30);
        EXPECT_THAT(ReadNotices(), testing::ElementsAre("通知"));

        PanelMgr::Instance->OpenTips({.tipsType = TipsType::Customize, .customizeContent = "说明"}, {});
        Frames(30);
        Player().TapAt({2, 2});
        EXPECT_FALSE(IsShown("TipsPanel"));
    }
};

TEST_F(WindowOrder, WhatOpensLaterLiesOverTheMenusWindows) {
    FinshBook::S->F_books.emplace_back();
    CloseCreat::AddHighScore();
    Tap("btn_gameMenu");
    Frames(30);
    Tap("More");
    for (const auto& [open, close] : {std::pair{"btn_roleRange", "btn_closeProfile"},
                                      {"btn_bookRank", "btn_closeBookRank"},
                                      {"btn_highScores", "btn_closeScores"},
                                      {"btn_finishedBooks", "btn_closeFinished"},
                                      {"btn_sites", "btn_closeSites"}}) {
        SCOPED_TRACE(open);
        Tap(open);
        OpenAndCloseOthers();
        // The button below can be tapped only if nothing was left lying over it.
        Tap(close);
    }
}

TEST_F(WindowOrder, WhatOpensLaterLiesOverWorkInProgress) {
    WorkingOverlay::Open("游戏", "game10001", [] { return WorkResult{}; });
    OpenAndCloseOthers();
    // The waits above take 90 of the 93 frames of work, and the result must still arrive and be
    // reachable.
    Tap("Confirm");
    EXPECT_FALSE(IsShown("Working(Clone)"));
}

TEST_F(WindowOrder, WorkThatIsLeftInItsLastFrameIsDropped) {
    constexpr int framesOfWork = 93;
    bool finished = false;
    WorkingOverlay::Open("游戏", "game10001", [&] {
        finished = true;
        return WorkResult{};
    });
    // Stops one frame before the result is due. The 30 frames after leaving would run the callback
    // if the work were still alive.
    Frames(framesOfWork - 1);
    CloseCreat::Back();
    Frames(30);
    EXPECT_FALSE(finished);
}

} // namespace
} // namespace ink
