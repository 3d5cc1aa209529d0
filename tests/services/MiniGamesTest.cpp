/*
 * Plays two mini games through their buttons: mice in holes, and a board of tiles to be linked in
 * pairs. The mice follow random draws, which the tests queue after Play(), because its launch
 * makes a new generator with empty queues. The tiles are tried on a dealt board, cleared by taps,
 * and on boards laid by hand.
 */
#include <map>

#include "day/activities/Move.h"
#include "day/clock/Main.h"
#include "services/minigames/LianLianKan.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using Tile = SingleLianLianKanRectView;

class MiniGamesTest : public GameTest {
protected:
    void Play(const char* button) {
        StartNewGame();
        Move::S->CreatMo();
        Frames(30);
        Tap(button);
    }

    static std::vector<int> MicePerHole() {
        std::vector<int> mice;
        for (const Node* hole : FindInScene("Holes")->Children())
            mice.push_back(hole->ChildCount());
        return mice;
    }

    static std::vector<Handle<Tile>>& Board() {
        return FindInScene<LianLianKan>("LianLianKan(Clone)")->generatedViewList;
    }
    static auto TilesLeft() {
        return std::ranges::count_if(Board(), [](const Handle<Tile>& cell) { return !cell->rectData.isEmpty; });
    }
    /// Draws the rows into the board's bottom left corner and fills the rest with coins. "." is an empty cell, "A"
    /// and "B" are cats, "b" is a cot, and anything else a coin. Gives the cells of the two letters.
    static std::vector<Handle<Tile>> Lay(const std::vector<std::string>& rows) {
        std::vector<Handle<Tile>> ends;
        for (std::size_t i = 0; i < Board().size(); ++i) {
            const std::size_t row = i / LianLianKan::columns;
            const std::size_t column = i % LianLianKan::columns;
            // Cells outside the rows become coins, the board's edge included, so no route can slip
            // round the drawing.
            const char mark = row < rows.size() && column < rows[row].size() ? rows[row][column] : '#';
            const std::map<char, std::string> letters{{'A', "cat"}, {'B', "cat"}, {'b', "cot"}};
            if (letters.contains(mark))
                ends.push_back(Board()[i]);
            Board()[i]->Show(mark == '.' ? SingleRectData()
                                         : SingleRectData{letters.contains(mark) ? letters.at(mark) : "coin", false});
        }
        return ends;
    }
    void Link(const Tile& first, const Tile& second) {
        Player().Tap(first.GetNode());
        Player().Tap(second.GetNode());
    }
};

TEST_F(MiniGamesTest, MiceTakeFreeHolesAndLeaveAfterTwoSeconds) {
    Play("btn_biteMouse");
    // The first draw is the number of mice; each then picks among the holes still free, counted
    // from 0. With 3, 0, 0, 6 they take hole 0, then hole 1 as the first of the rest, then hole 8
    // as the seventh of holes 2 to 8. The later 1, 0 sends one mouse into hole 2.
    Dice().ints = {3, 0, 0, 6, 1, 0};
    RunUntil([&] { return IsShown("img_mouse(Clone)"); }, 60);
    EXPECT_THAT(MicePerHole(), testing::ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 1));
    const Handle<Node> first = FindInScene("hole1/img_mouse(Clone)");
    Frames(115);
    EXPECT_THAT(MicePerHole(), testing::ElementsAre(1, 1, 1, 0, 0, 0, 0, 0, 1));
    // That makes 121 frames since the first mice were seen; they must go although nobody hit them,
    // and give no points.
    Frames(6);
    EXPECT_FALSE(first);
    EXPECT_EQ(TextOf("txt_score"), "计分板：0");
}

TEST_F(MiniGamesTest, AMouseScoresWithEveryTapUntilItIsGone) {
    Play("btn_biteMouse");
    // Three mice take holes 0, 4 and 8; nodes are named from 1, so the middle one sits in hole5.
    Dice().ints = {3, 0, 3, 6};
    Frames(90);
    CheckScreen("mice");
    const Handle<Node> mouse = FindInScene("hole5/img_mouse(Clone)");
    Player().Tap(*mouse);
    EXPECT_TRUE(IsShown("hited"));
    Player().Tap(*mouse);
    EXPECT_EQ(TextOf("txt_score"), "计分板：2");
    Frames(16);
    EXPECT_FALSE(mouse);

    Tap("btn_closeGame");
    Tap("btn_closeMotive");
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(MiniGamesTest, TheDealtBoardCanBeClearedByTaps) {
    Play("btn_lianLianKan");
    std::map<std::string, int> counts;
    for (const Handle<Tile>& cell : Board()) {
        // Cells at the edge lack a neighbour and stay empty, so routes can run round the tiles.
        EXPECT_EQ(cell->rectData.isEmpty, !cell->upView || !cell->downView || !cell->leftView || !cell->rightView);
        if (!cell->rectData.isEmpty)
            ++counts[cell->rectData.imgName];
    }
    EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Pair(testing::_, 8))));

    Tap("rectParent/45");
    CheckScreen("tiles");
    Tap("rectParent/45");
    EXPECT_FALSE(Board()[44]->isChoosed);
    EXPECT_EQ(TilesLeft(), 80);

    // A removed pair can open a route that a tile earlier in the pass still lacked, hence the
    // repeated passes.
    for (int sweep = 0; sweep < 10; ++sweep)
        for (const Handle<Tile>& a : Board())
            for (const Handle<Tile>& b : Board())
                if (a != b && !a->rectData.isEmpty && a->rectData.imgName == b->rectData.imgName && a->HasRouteTo(*b))
                    Link(*a, *b);
    EXPECT_EQ(TilesLeft(), 0);
    EXPECT_TRUE(IsShown("obj_cleared"));
    Tap("btn_closeGame");
    EXPECT_FALSE(IsShown("rectParent"));
}

TEST_F(MiniGamesTest, EqualTilesLeaveWhenAtMostFourRunsJoinThem) {
    struct Case {
        std::vector<std::string> rows;
        bool removed;
    };
    Play("btn_lianLianKan");
    // Rows run from the bottom up. "A#B" under "..." takes three runs: up, right, down. The
    // staircase of three columns takes four: right, up, right, up. A fourth column adds a fifth
    // run to the right, and the tiles stay.
    for (const Case& each : std::vector<Case>{{{"AB"}, true},
                                              {{"Ab"}, false},
                                              {{"A#B"}, false},
                                              {{"A#", "#B"}, false},
                                              {{"A#B", "..."}, true},
                                              {{"A.#", "#..", "##B"}, true},
                                              {{"A.##", "#..#", "##.B"}, false}}) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        const std::vector<Handle<Tile>> ends = Lay(each.rows);
        const auto before = TilesLeft();
        Link(*ends.at(0), *ends.at(1));
        EXPECT_EQ(before - TilesLeft(), each.removed ? 2 : 0);
        // A refused pair must lose its choice too, or the next case would start with a tile
        // already chosen.
        EXPECT_FALSE(ends[0]->isChoosed || ends[1]->isChoosed);
    }
}

} // namespace
} // namespace ink
