/*
 * Tests the author's house: buying and building houses and furniture, what the shop offers or
 * refuses, and how the room is laid out and lit. A purchase goes from the shop through a
 * confirmation into the build queue, hours of play or an ad finish it, and a notice with a button
 * moves the author in. Some tests walk that whole path on the screen, while others queue a piece
 * directly or set the levels in HouseManage and build the room anew. The layout tests then compare
 * rectangles and the drawn pixels of pictures, so that furniture, lamps, window and screen
 * controls stay clear of one another.
 */
#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "app/Application.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/house/Jiajuqq.h"
#include "day/house/LevelUp.h"
#include "day/shop/BuyWinOpen.h"
#include "day/shop/FurnitureOffer.h"
#include "framework/common/CommonUtil.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/sdl/Alphas.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "publishing/comments/FansComment.h"
#include "publishing/serialhud/UploadingShow.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/GameTest.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/strategies/Celus.h"

namespace ink {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What each test starts with; the price checks subtract from it. The tests of refusals for want of
// money set a smaller sum themselves.
constexpr std::int64_t fortune = 5'000'000;

bool Overlaps(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

class HouseTest : public GameTest {
protected:
    // The money is set after the start, because a new game brings money of its own.
    void SetUp() override {
        StartNewGame();
        Main::SetMoney(fortune);
    }

    static HouseManage& House() { return *HouseManage::S; }
    static LevelUp& Builds() { return *LevelUp::S; }
    // The row has to exist: the search gives a null pointer for an unknown kind or level, and it
    // is dereferenced here. Level -1 is the piece that some kinds start with, and level 0 the
    // first one on sale.
    static const FurnitureSetting& Row(const char* kind, int level) {
        return *DataTable::FindFurnitureByNameAndLevel(kind, level);
    }
    static int Id(const char* kind, int level) { return CommonUtil::ToInt32(Row(kind, level).id); }
    // The shop names its cells after the id of the table row, not after the kind.
    static std::string Cell(const char* kind, int level) { return "Furniture" + Row(kind, level).id; }
    // Searches the present house at each call, because building a house anew replaces its nodes.
    // The handle is empty where the house has no such slot, as with the Tv in the smaller houses.
    static Handle<Image> Slot(const char* name) { return House().HouseIns->Find(name)->GetBelow<Image>(); }
    // Unlike Slot, this needs the slot to be there.
    static std::string_view PictureIn(const char* slot) { return Slot(slot)->PicturePath(); }

    /// What the screen lays over the room, each as the game lays it out: the ticker, the trend badge, the award's
    /// countdown, the buttons, the bar of a piece being built, the badges of the book in progress, all shown at once,
    /// and the column of readers' comments. The column is as wide as the widest comment that any book can be given:
    /// the pen name and the title as long as the game lets them be, in full-width characters, which are the widest,
    /// the longest theme, and a chapter count of five digits, a digit more than the most chapters that a book can reach
    /// in five years.
    std::vector<std::pair<std::string, Rect>> CoversOverTheRoom() {
        std::vector<std::pair<std::string, Rect>> covers{{"the ticker", FindInScene("Ticker")->CanvasRect()},
                                                         {"the trend badge", FindInScene("Hottt")->CanvasRect()}};
        for (const auto& [node, what] :
             {std::pair{"Wallet/Pinjiang", "the award's countdown"}, {"UI/obj_jiaJuProcess", "the building bar"}})
            covers.emplace_back(what, FindInScene("Canvas")->Find(node)->CanvasRect());
        for (const char* button : {"btn_identify", "OneKeyJionBtn", "btn_freeAD"})
            covers.emplace_back(fmt::format("the button {}", button), FindInScene(button)->CanvasRect());
        // The pen name, the strategy and its remaining chapters are kept aside and put back at the
        // end, since the caller goes on testing rooms in the same game.
        const std::string penName = Role::Name;
        Role::Name = "七个字的长笔名";
        TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
        book.Name = "山河旧梦八千里路";
        book.Chapter = 99'999;
        // Lengths are compared in decoded characters, not bytes: a Chinese character takes three
        // bytes in UTF-8 but one place on the screen.
        for (const ThemeSetting& theme : DataTable::_themeList)
            if (DecodeUtf8(theme.name).size() > DecodeUtf8(book.Themetext).size())
                book.Themetext = theme.name;
        const Handle<Node> comments = FindInScene("Comments");
        // Children whose names do not start with "Bar" are hidden, so that just the bars are
        // measured below.
        for (Node* bar : comments->Children())
            bar->SetActive(bar->Name().starts_with("Bar"));
        for (const CommentSetting& comment : DataTable::_commentList) {
            // Five entries of the same comment fill the queue. The pointer stays good because the
            // loop runs over the table itself, not over copies. The frame lets the bars take their
            // new text and width before they are measured.
            FansComment::s->rollCommentQue.assign(5, &comment);
            Frames(1);
            for (const Node* bar : comments->Children())
                if (bar->IsActive())
                    covers.emplace_back(fmt::format("the comment \"{}\"", comment.des), bar->CanvasRect());
        }
        // A book under a strategy, with open pits, in print and sold for a film: every badge down the left.
        book.Keng = book.Chapter;
        book.Sign3 = ContractState::Signed;
        book.Sign5 = ContractState::Released;
        // Eleven digits, to measure the badge with a very long number.
        book.Shourus[TheUpdateingBookItem::BoxOffice] = 98'765'432'100;
        const int strategy = TheUpdatingBook::S->Type;
        TheUpdatingBook::S->Type = static_cast<int>(Strategy::Tips);
        auto& record = RoleDataModel::Instance().GetBookData();
        const auto chaptersLeft = record.remaincelvechapter();
        record.set_remaincelvechapter(2);
        UploadingShow::S->CreatUpload();
        UploadingShow::S->InitCelveShow();
        Frames(1);
        for (const char* badge : {"btn_celve", "Keng", "Sales", "Piaof"}) {
            // A badge that failed to appear would have no meaningful rectangle, so its presence is
            // checked before the rectangle is used.
            EXPECT_TRUE(IsShown(badge));
            covers.emplace_back(fmt::format("the badge {}", badge), FindInScene(badge)->CanvasRect());
        }
        UploadingShow::S->HideUpload();
        record.set_remaincelvechapter(chaptersLeft);
        TheUpdatingBook::S->Type = strategy;
        // The book in progress is emptied, not restored, so this method suits a test that has no
        // book of its own to keep.
        book = {};
        Role::Name = penName;
        return covers;
    }

    /// Whether a piece may stand under a cover: where it could not stand clear without the room being laid out anew.
    /// The bookcase is as tall as the wall beside the award's countdown and the book's badges, the trophy cabinet
    /// stands half under the badges, the bed fills the corner under the buttons, and the letter box and the pet stand
    /// on the floor under the bar that shows while a piece is built.
    static bool MayLieUnder(std::string_view place, std::string_view cover) {
        const std::pair<std::string_view, std::string_view> allowed[]{{"Bookcase", "the award's countdown"},
                                                                      {"Bookcase", "the badge "},
                                                                      {"Table", "the badge "},
                                                                      {"Bed", "the button "},
                                                                      {"FansLatter", "the building bar"},
                                                                      {"Pat", "the building bar"}};
        // The place must match in full but the cover by its beginning, so "the badge " stands for
        // all four badges and "the button " for all three buttons. The allowance goes one way and
        // names single pairs: the Bed may lie under a button but not under a badge.
        return std::ranges::any_of(
            allowed, [&](const auto& pair) { return place == pair.first && cover.starts_with(pair.second); });
    }

    /// The part of the screen where a picture shows, drawn a pixel to a unit: whether each of its pixels is not clear.
    struct Shown {
        // A snapshot: position, path and alphas are copied out of the image, so it can still be
        // compared after the house it came from has been replaced. The alphas lie row by row,
        // width to a row, and are empty when the image has no picture.
        Rect node;
        int width = 0;
        std::string picture;
        std::vector<std::uint8_t> alphas;

        explicit Shown(const Image& image)
            : node(image.GetNode().CanvasRect()), width(TruncateToInt(node.width)), picture(image.PicturePath()) {
            if (!image.PicturePath().empty())
                alphas = Alphas(*TheAssets().FindPicture(image.PicturePath()), width, TruncateToInt(node.height));
        }
        /// How many pixels of the screen both draw on, leaving out the faintest edges of their strokes.
        int Meets(const Shown& other) const {
            // Without a picture on either side nothing is drawn, so nothing meets.
            if (alphas.empty() || other.alphas.empty())
                return 0;
            const Rect area = node.Intersection(other.node);
            int pixels = 0;
            // The loops run over the shared area in screen coordinates, and At turns each place
            // into an index of either picture. The right and lower edges are left out: pictures
            // spanning x 10 to 50 and 40 to 80 are compared from 40 to 49. A pixel counts when
            // both alphas are above 8 of 255.
            for (int y = TruncateToInt(area.y); y < TruncateToInt(area.Bottom()); ++y)
                for (int x = TruncateToInt(area.x); x < TruncateToInt(area.Right()); ++x)
                    pixels += At(x, y) > 8 && other.At(x, y) > 8 ? 1 : 0;
            return pixels;
        }
        /// The alpha at a place of the screen, which must lie in the picture.
        std::uint8_t At(int x, int y) const {
            // For a picture at (100, 200) that is 40 wide, the place (103, 202) is row 2, column
            // 3, index 83. A place beyond the right edge would silently read the next row, which
            // is why callers stay inside the intersection.
            return alphas.at(
                static_cast<std::size_t>(((y - TruncateToInt(node.y)) * width) + x - TruncateToInt(node.x)));
        }
        // Stricter than Meets: a single pixel with any alpha at all is enough, so the faintest rim
        // of a lamp's light counts. Without a picture the answer is false, so a caller that wants
        // to prove something must first know that there is one.
        bool Within(const Rect& rect) const {
            if (alphas.empty())
                return false;
            // The area is turned into the picture's own coordinates here, so the index needs no
            // further offset.
            const Rect area = node.Intersection(rect);
            for (int y = TruncateToInt(area.y - node.y); y < TruncateToInt(area.y + area.height - node.y); ++y)
                for (int x = TruncateToInt(area.x - node.x); x < TruncateToInt(area.Right() - node.x); ++x)
                    if (alphas.at(static_cast<std::size_t>((y * width) + x)) != 0)
                        return true;
            return false;
        }
    };

    // The 30 frames give the window time to open before anything in it is looked for or pressed.
    void Open(std::string_view button) {
        Tap(button);
        Frames(30);
    }
    void OpenShop() { Open("BottomBar/btn_buy"); }
    // Expects the shop to be open at the furniture and leaves it open. CloseAdd is the yes of the
    // question that follows the buy button; Abondon would be the no.
    void Buy(const char* kind, int level) {
        Open(Cell(kind, level));
        Tap("FurnitureBuyHintPanel/trans_content/Choice/btn_buy");
        Tap("CloseAdd");
    }
    /// What the details of a level offer: the name of the one button or mark that is shown.
    std::string ChoiceFor(const char* kind, int level) {
        Open(Cell(kind, level));
        std::string shown;
        // The names of all active choices are joined, so two shown at once give a text that
        // matches no expected name, and none shown gives an empty one.
        for (const Node* choice : Player().Find("trans_content/Choice")->Children())
            shown += choice->IsActive() ? choice->Name() : "";
        CheckScreen("shop-details-" + shown);
        Tap("FurnitureBuyHintPanel/trans_content/btn_close");
        return shown;
    }
    // Presses until the move is over, since one press is not enough: the first ends the walk and
    // the second moves in. With no finished build it does nothing.
    void MoveIn() {
        while (Builds().isMove != 0)
            Tap("btn_moveIn");
    }
    // Puts a piece in the queue past the shop, with no price, house or fan check. The two lists
    // belong together by position, kind in one and id in the other, so both must grow at once.
    static void Queue(const char* kind, int level) {
        Builds().JiajuUp = true;
        Builds().JiajuUPlist.emplace_back(kind);
        Builds().JiajuCurUpIdList.push_back(Id(kind, level));
    }
    // Finishes the piece without playing its hours and then clears the notice, so that the next
    // call finds the queue and the move as they were before.
    void Complete(const char* kind, int level) {
        Queue(kind, level);
        Builds().JiajuFinsh();
        MoveIn();
    }
};

TEST_F(HouseTest, AHouseIsBoughtBuiltIn240HoursAndMovedInto) {
    OpenShop();
    Tap("btn_house");
    EXPECT_TRUE(IsShown("House3/Choice/btn_buy"));
    EXPECT_TRUE(IsShown("House5/Choice/trans_cannotBuy"));
    CheckScreen("shop-houses");

    // The second row of the table is house 3: the levels of the houses are 1, 3, 5 and 7.
    const std::string price = DataTable::_houseList.at(1).Price;
    Tap("House3/Choice/btn_buy");
    EXPECT_EQ(TextOf("EventBack/Message"), "你确定要花费" + price + "升级房屋吗");
    // Declining the question must neither start the build nor take money, which is first checked
    // after the second attempt is confirmed.
    Tap("Abondon");
    EXPECT_FALSE(Builds().HouseLevel);
    Tap("House3/Choice/btn_buy");
    Tap("CloseAdd");
    EXPECT_EQ(Main::Money(), fortune - CommonUtil::ToInt32(price));
    EXPECT_TRUE(IsShown("House3/Choice/btn_accelerate"));
    Tap("btn_closeShop");

    PlayHours(100);
    OpenShop();
    Tap("btn_house");
    // 100 of 240 hours are 41.67 percent, rounded to 42.
    EXPECT_TRUE(Sees("42%"));
    CheckScreen("shop-house-building");
    Tap("btn_closeShop");
    // One hour before the end the old house must still stand. The last hour then has 121 frames to
    // pass, the length of a full hour at normal speed.
    PlayUntil([] { return Builds().HouseJindu == 239; });
    EXPECT_EQ(House().HouseLevel, 1);
    RunUntil([] { return Builds().isMove == 1; }, 121);
    EXPECT_THAT(ReadNotices(), ElementsAre("每月生活费已经上涨到900元", "请注意您的资产。"));
    CheckScreen("house-notice");

    Tap("btn_moveIn");
    EXPECT_FALSE(Main::TimeFlow) << "the first press only ends the walk";
    CheckScreen("house-notice-arrived");
    Tap("btn_moveIn");
    EXPECT_TRUE(Main::TimeFlow);
    EXPECT_EQ(House().HouseIns->Get<Image>()->PicturePath(), "House/house3");
    EXPECT_EQ(RoleDataModel::Instance().GetAchievementData().updatehousenum(), 1);
}

TEST_F(HouseTest, EachLargerHouseNamesItsBill) {
    for (const auto& [level, bill] : {std::pair{3, 900}, {5, 1500}, {7, 3000}}) {
        // Each finished build raises the house by one size, 1 to 3, 5 and 7, so the rows depend on
        // their order. Moving in at the end of a round clears the way for the next build.
        Builds().HouseFinsh();
        EXPECT_EQ(House().HouseLevel, level);
        EXPECT_THAT(ReadNotices(), ElementsAre(fmt::format("每月生活费已经上涨到{}元", bill), "请注意您的资产。"));
        MoveIn();
    }
}

TEST_F(HouseTest, TheDetailsFollowOnlyAChangeOfStatusAndAPurchaseIsAnnouncedWithoutOne) {
    OpenShop();
    Open(Cell("Pad", 0));
    // Both messages carry the status Using, and the type alone decides whether the panel heeds it.
    // The ignored one goes first, because after the other the buy button would be gone anyway.
    for (const auto& [type, shown] :
         {std::pair{TheMessageType::None, "btn_buy"}, {TheMessageType::ChangeFurnitureUnlockStatus, "obj_using"}}) {
        FurnitureBuyHintPanelMessage message(type);
        message.unlockStatus = FurnitureUnlockStatus::Using;
        EventCenter::Call(EventDef::FurnitureBuyHintPanel, message);
        EXPECT_TRUE(IsShown(std::string("trans_content/Choice/") + shown));
    }
    Tap("FurnitureBuyHintPanel/trans_content/btn_close");

    Open(Cell("Pad", 0));
    Tap("trans_content/Choice/btn_buy");
    std::vector<FurnitureBuyHintPanelMessage> heard;
    EventCenter::AddListener(EventDef::FurnitureBuyHintPanel, [&](const std::any& message) {
        heard.push_back(std::any_cast<FurnitureBuyHintPanelMessage>(message));
    });
    Tap("CloseAdd");
    // Stops the test here if nothing was heard, since the lines below read the first message.
    ASSERT_EQ(heard.size(), 1U);
    // The purchase is announced with the type that the panel was just seen to ignore, even though
    // the status it carries is the new one.
    EXPECT_EQ(heard[0].type, TheMessageType::None);
    EXPECT_EQ(heard[0].unlockStatus, FurnitureUnlockStatus::Updating);
}

TEST_F(HouseTest, TheDetailsOfEveryLevelFitAndQuoteItsOwnNumbers) {
    OpenShop();
    for (const FurnitureSetting& row : DataTable::_furnitureList) {
        // Level -1 is the piece the author starts with and has no cell in the shop.
        if (row.level == "-1")
            continue;
        SCOPED_TRACE(row.showName);
        Open("Furniture" + row.id);
        // A number of "0" means that the row has nothing to quote. Other numbers must appear in
        // the text in the form that NumShow gives them.
        for (const auto& [number, text] : {std::pair{row.buff, row.functionDes}, {row.condition, row.conditionDes}})
            if (number != "0") {
                EXPECT_THAT(text, HasSubstr(Old::Event::NumShow(CommonUtil::ToInt32(number))));
            }
        // Exactly the required house may be named, and none at all when that is house 1, where
        // everybody lives from the start.
        for (const HouseSetting& house : DataTable::_houseList)
            EXPECT_EQ(Sees("住进" + house.name), house.level == row.houseLevel && house.level != "1") << house.name;
        CheckScreen("shop-details");
        Tap("FurnitureBuyHintPanel/trans_content/btn_close");
    }
}

TEST_F(HouseTest, QueuedFurnitureIsBuiltOnePieceAfterTheOtherAndSurvivesASave) {
    OpenShop();
    CheckScreen("shop-furniture");
    EXPECT_FALSE(IsShown(Cell("Pad", -1)));
    EXPECT_EQ(ChoiceFor("Pad", 0), "btn_buy");
    Buy("Pad", 0);
    Buy("MobilePhone", 0);
    // Both pieces are paid for when they are bought, although the second still waits for its turn.
    EXPECT_EQ(Main::Money(),
              fortune - CommonUtil::ToInt32(Row("Pad", 0).sales) - CommonUtil::ToInt32(Row("MobilePhone", 0).sales));
    EXPECT_TRUE(ArchiveMgr::Instance->allArchiveMsgs[0]);
    // The phone was bought second and so waits behind the Pad, while the Pad's next level stays
    // locked until the present one is built.
    EXPECT_EQ(ChoiceFor("MobilePhone", 0), "obj_wait");
    EXPECT_EQ(ChoiceFor("Pad", 1), "btn_unlock");
    Tap("btn_closeShop");

    PlayHours(45);
    OpenShop();
    // 45 of 120 hours are 37.5 percent, rounded to 38. The waiting piece gathers no hours
    // meanwhile.
    EXPECT_EQ(TextOf(Cell("Pad", 0)), "38%");
    EXPECT_EQ(TextOf(Cell("MobilePhone", 0)), "0%");
    CheckScreen("shop-furniture-building");
    EXPECT_EQ(ChoiceFor("Pad", 0), "btn_accelerate");
    ArchiveMgr::Instance->SaveArchive(1);

    // The title screen lies between saving and loading, so that the 45 hours must come from the
    // archive.
    StartToTitle();
    ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(1));
    EXPECT_EQ(Builds().JiajuJindu, 45);
    // The 75 hours complete the 45 from the archive to the full 120.
    PlayHours(75);
    ASSERT_EQ(Builds().isMove, 1);
    MoveIn();
    EXPECT_EQ(PictureIn("Desk"), "House/desk1");
    // The phone still shows its old picture: one finished piece must not bring the waiting one
    // along.
    EXPECT_EQ(PictureIn("trans_cellPhoneParent"), "ICON/item/phone1InHouse");
    // The hours start again from 0 for the next piece, which therefore needs 120 of its own.
    EXPECT_EQ(Builds().JiajuJindu, 0);

    PlayHours(120);
    MoveIn();
    EXPECT_EQ(PictureIn("trans_cellPhoneParent"), "ICON/item/phone2InHouse");
    EXPECT_FALSE(Builds().JiajuUp);
    EXPECT_FALSE(IsShown("obj_jiaJuProcess"));
    OpenShop();
    EXPECT_EQ(ChoiceFor("MobilePhone", 0), "obj_using");
}

TEST_F(HouseTest, AdsFinishBothBuildsInTheNextHourBehindOneNotice) {
    ItemManager::Instance().GetItem(SettingIdConstant::item_freeADTime, 1);
    OpenShop();
    Buy("Bed", 0);
    Tap("btn_house");
    Tap("House3/Choice/btn_buy");
    Tap("CloseAdd");
    EXPECT_TRUE(Sees("免广告次数：1"));
    Tap("House3/Choice/btn_accelerate");
    // The ad does not finish the house on the spot: the button shows that it is being hurried, and
    // the build ends with the next hour.
    EXPECT_TRUE(IsShown("House3/Choice/btn_accelerating"));

    Tap("btn_jiaJu");
    Open(Cell("Bed", 0));
    Tap("trans_content/Choice/btn_accelerate");
    // The ad window for the bed has to close before the clock can go on, and up to 600 frames are
    // allowed for that.
    RunUntil([&] { return !IsShown("BuyWin(Clone)"); }, 600);
    RunUntil([] { return Builds().isMove == 1; }, 121);
    ReadNotices();
    MoveIn();
    // House and bed finish together, and after the one move no second notice for the bed may be
    // waiting.
    EXPECT_FALSE(IsShown("JiajuSuccess(Clone)"));
    EXPECT_EQ(House().HouseLevel, 3);
    EXPECT_EQ(PictureIn("Bed"), "House/bed1");
    // The marks of both ads must be cleared, or the next build would start out hurried.
    EXPECT_FALSE(Builds().houseIsaccelerating);
    EXPECT_THAT(Builds().JiajuIsaccelerating, IsEmpty());
}

TEST_F(HouseTest, AButtonOnAPieceAsksForTheAdOnlyWhileItsKindIsQueued) {
    ItemManager::Instance().GetItem(SettingIdConstant::item_freeADTime, 1);
    const Jiajuqq& button = House().HouseIns->Find("Bed")->AddChild("Button").Add<Jiajuqq>();
    // The button hangs on the Bed. With just a Pad queued it does nothing and the hours stay at 0.
    // In the second round the queue holds Pad and Bed, and the ad brings the hours to the full 120
    // although the Bed is not in front.
    for (const auto& [kind, hours] : {std::pair{"Pad", 0}, {"Bed", 120}}) {
        Queue(kind, 0);
        button.FindIndex();
        Frames(1);
        EXPECT_EQ(Builds().JiajuJindu, hours);
    }
}

TEST_F(HouseTest, EachKindIsOfferedItsNextRowUntilItsLast) {
    // Holds the number of levels on sale, the house level asked for the first of them, and the
    // words that refuse a further one. The house level goes up by one with each furniture level:
    // Bookcase asks for 2, 3 and 4.
    struct Case {
        const char* kind;
        int levels;
        int firstHouseLevel;
        const char* refusal;
    };
    for (const Case& each : std::initializer_list<Case>{{"Pad", 4, 1, "已经达到最高等级！"},
                                                        {"Bed", 4, 1, "已经达到最高等级！"},
                                                        {"Bookcase", 3, 2, "已经达到最高等级！"},
                                                        {"TV", 2, 3, "已经达到最高等级！"},
                                                        {"Air", 2, 3, "已经达到最高等级！"},
                                                        {"WorkTimeNotice", 1, 0, "已经购买闹钟!"},
                                                        {"FansLetterBox", 4, 0, "已达到最大等级"},
                                                        {"Pat", 4, 0, "已达到最大等级"},
                                                        {"RewardShowBox", 4, 0, "已达到最大等级"}}) {
        SCOPED_TRACE(each.kind);
        for (int level = 0; level < each.levels; ++level) {
            const FurnitureOffer offer = OfferFor(House(), each.kind, level);
            EXPECT_EQ(offer.price, Row(each.kind, level).sales);
            EXPECT_EQ(offer.houseLevel, each.firstHouseLevel + level);
            // The offer is read from the levels in the house, so each piece must be finished
            // before the next is asked for. The small first house is no obstacle, as Complete goes
            // past the shop's checks.
            Complete(each.kind, level);
        }
        EXPECT_EQ(OfferFor(House(), each.kind, each.levels).refusal, each.refusal);
    }
    // Needs the whole loop above: every kind stands at its last level by now.
    EXPECT_EQ(House().GetMaxLight(), 9999);
}

TEST_F(HouseTest, ARefusalChangesNothing) {
    // Calls the purchase directly, so the refusal is tested even where the shop would show no buy
    // button. No question may open and the money must stay as it was.
    const auto expectRefusal = [&](const char* kind, int level, std::int64_t money, const char* words) {
        Main::SetMoney(money);
        BuyWinOpen::S->BuyJiaju(kind, level, Id(kind, level));
        EXPECT_TRUE(Sees(words)) << kind;
        EXPECT_FALSE(IsShown("EventBack"));
        EXPECT_EQ(Main::Money(), money);
        // Waits until the words have gone. Two cases in a row expect the same sentence, and the
        // second would otherwise be satisfied by the message of the first.
        RunUntil([&] { return !Sees(words); });
        Frames(1);
    };
    OpenShop();
    House().WorkTimeNoticeControl = 1;
    expectRefusal("WorkTimeNotice", 0, fortune, "已经购买闹钟!");
    expectRefusal("TV", 0, fortune, "需要一个更大的屋子！");
    expectRefusal("MobilePhone", 2, fortune, "需要一个更大的屋子！");
    // One short of the price, the closest sum that must still be refused.
    expectRefusal("Pad", 0, CommonUtil::ToInt32(Row("Pad", 0).sales) - 1, "钱不够啊！");
    // The house is refused because the money is still the small sum from the case before.
    Tap("btn_house");
    Tap("House3/Choice/btn_buy");
    EXPECT_TRUE(Sees("钱不够啊！"));
    EXPECT_FALSE(Builds().HouseLevel);
    EXPECT_THAT(Builds().JiajuUPlist, IsEmpty());
}

TEST_F(HouseTest, TheLetterBoxWaitsForFansAndTheCabinetForAwards) {
    // The largest house, so that no piece is locked for want of room and the fans and awards alone
    // decide.
    House().HouseLevel = 7;
    const int fans = CommonUtil::ToInt32(Row("FansLetterBox", 0).condition);
    // One fan below the condition keeps the letter box locked; the exact number opens it.
    Role::Fans = fans - 1;
    OpenShop();
    EXPECT_EQ(ChoiceFor("FansLetterBox", 0), "btn_unlock");
    EXPECT_EQ(ChoiceFor("RewardShowBox", 0), "btn_unlock");
    Role::Fans = fans;
    Tap("btn_house");
    EXPECT_TRUE(IsShown("HouseWB/Notice"));
    CheckScreen("shop-houses-owned");
    Tap("btn_jiaJu");
    EXPECT_EQ(ChoiceFor("FansLetterBox", 0), "btn_buy");
    EXPECT_EQ(ChoiceFor("FansLetterBox", 3), "btn_unlock");
}

TEST_F(HouseTest, SkillTargetsCarryTheRaiseOfTheCurrentLevelOnly) {
    const auto& targets = RoleDataModel::Instance().Record().propertydata().fakeskill();
    for (const char* kind : {"FansLetterBox", "Pat"}) {
        // The targets are a live view of the record, so the starting values are copied. The copy
        // is taken anew for each kind, because the Pat starts from targets that already carry the
        // raise of the letter box.
        const std::vector<int> before(targets.begin(), targets.end());
        for (int level = 0; level < 3; ++level) {
            Complete(kind, level);
            // The raise replaces that of the level before and is not added to it: with raises of
            // 1, 2 and 3, a target of 10 would go to 11, 12 and 13, not to 11, 13 and 16.
            const int raise = CommonUtil::ToInt32(Row(kind, level).buff);
            EXPECT_THAT(targets,
                        ElementsAre(before[0] + raise, before[1] + raise, before[2] + raise, before[3] + raise));
        }
    }
}

TEST_F(HouseTest, EveryHouseHoldsItsFurnitureInsideTheRoom) {
    JumpTo(1, 2, 12);
    // Measured once for all four houses, since these covers belong to the screen and not to the
    // room.
    const auto covers = CoversOverTheRoom();
    CheckScreen("room-start");
    for (int step = 0; step < 4; ++step) {
        HouseManage& house = House();
        // The steps 0 to 3 give houses 1, 3, 5 and 7.
        house.HouseLevel = 1 + 2 * step;
        house.DeskLevel = house.BedLevel = house.PatControl = step + 1;
        house.FansLetterBoxControl = house.RewardShowBoxControl = step + 1;
        house.BookCase = house.TVlevel = house.AirControl = 2 + step;
        house.WorkTimeNoticeControl = 1;
        Role::Sex = 1 + step % 2;
        // The house comes first, because the furniture is put into its slots. The same order is
        // kept wherever the levels are set by hand.
        house.CreatHouse();
        house.InitFurniture();
        Frames(1);
        // The house before must be gone from the scene, not merely covered by the new one.
        EXPECT_EQ(FindInScene("HouseLive")->ChildCount(), 1);
        const Rect shown = house.HouseIns->CanvasRect();
        const Rect room = house.GetNode().CanvasRect();
        EXPECT_THAT((std::array{shown.x, shown.y, shown.width}), ElementsAre(room.x, room.y, room.width));
        EXPECT_EQ(static_cast<bool>(Slot("Tv")), house.TVlevel >= 4);
        // Also guards the lamp check below, which would pass for an image without a picture.
        EXPECT_NE(FindInScene<Image>("HouseGlow")->PicturePath(), "") << "every house has a lamp";
        // Every place of a piece, shown or waiting for its level, and every pixel of the lamps of the house and of the
        // desk as they are lit, their light included.
        const std::pair<const char*, Shown> lamps[]{{"HouseGlow", Shown(*FindInScene<Image>("HouseGlow"))},
                                                    {"DeskGlow", Shown(*FindInScene<Image>("DeskGlow"))}};
        for (const auto& [cover, rect] : covers) {
            // The night sky is exempt, being the view in the window and no piece of furniture.
            // Other places count by their whole rectangle, even when empty.
            for (const Node* place : house.HouseIns->Children())
                EXPECT_TRUE(place->Name() == "NightSky" || MayLieUnder(place->Name(), cover) ||
                            !Overlaps(place->CanvasRect(), rect))
                    << "house " << house.HouseLevel << ": " << place->Name() << " lies under " << cover;
            for (const auto& [lamp, shown] : lamps)
                EXPECT_FALSE(shown.Within(rect))
                    << "house " << house.HouseLevel << ": " << lamp << " shows under " << cover;
        }
        CheckScreen(fmt::format("room-{}", house.HouseLevel));
        // The night is carried over from 20, as the small hours give no darkness of their own, so
        // a jump straight from noon to 2 would leave the room bright. The jump back to noon
        // prepares the next house.
        JumpTo(1, 2, 20);
        JumpTo(1, 3, 2);
        Frames(1);
        CheckScreen(fmt::format("room-{}-night", house.HouseLevel));
        JumpTo(1, 2, 12);
    }
}

TEST_F(HouseTest, NoPieceCoversAnotherALampOrTheWindowAtAnyLevelInAnyHouse) {
    // The pieces of furniture, as their slots are called, and the pairs that stand one on the other by design.
    // The poster is none: it hangs on the wall like a picture, and the lamps light it as they light the wall.
    const std::vector<std::string> slots{"AirControl", "Tv",  "AlarmClock", "Bookcase",
                                         "Table",      "Bed", "Desk",       "trans_cellPhoneParent",
                                         "FansLatter", "Pat"};
    const auto byDesign = [](std::string_view one, std::string_view other) {
        const auto is = [&](std::string_view a, std::string_view b) {
            return (one == a && other == b) || (one == b && other == a);
        };
        return is("Desk", "trans_cellPhoneParent") || is("Desk", "DeskGlow");
    };
    for (const int house : {1, 3, 5, 7}) {
        // Every level that the shop sells of every kind: step by step, each kind rises to its last level and stays.
        std::vector<std::pair<std::string, Shown>> pieces;
        // Optional because a snapshot cannot exist without an image. They are filled anew at each
        // step, and the comparison uses the last ones, as lamps and window go with the house and
        // not with the furniture.
        std::optional<Shown> lamps;
        std::optional<Shown> window;
        for (int step = 0; step < 5; ++step) {
            // The level of a kind's table row at this step: -1 for a piece that everybody starts with, and below -1
            // for none.
            const auto level = [&](const char* kind) {
                // Stays at -2 when this house allows no row of the kind, which the caller turns
                // into "none".
                int last = -2;
                for (const FurnitureSetting& row : DataTable::_furnitureList)
                    if (row.name == kind && CommonUtil::ToInt32(row.houseLevel) <= house)
                        last = std::max(last, CommonUtil::ToInt32(row.level));
                const int first = DataTable::FindFurnitureByNameAndLevel(kind, -1) != nullptr ? -1 : 0;
                // A kind with a starting piece and rows up to 3 goes through -1, 0, 1, 2, 3 in the
                // five steps. One that starts at 0 and ends at 1 goes through 0, 1, 1, 1, 1.
                return std::min(first + step, last);
            };
            HouseManage& rooms = House();
            rooms.HouseLevel = house;
            // The game counts one higher than the table: row -1 is desk level 0.
            rooms.DeskLevel = level("Pad") + 1;
            rooms.BedLevel = level("Bed") + 1;
            rooms.BookCase = level("Bookcase") + HouseManage::firstBookcase + 1;
            // A level of -2 becomes -1 and is lifted to 0, so that a kind this house does not
            // allow stands exactly at its value for "no appliance".
            rooms.TVlevel = std::max(level("TV") + 1, 0) + HouseManage::noAppliance;
            rooms.AirControl = std::max(level("Air") + 1, 0) + HouseManage::noAppliance;
            rooms.WorkTimeNoticeControl = level("WorkTimeNotice") + 1;
            rooms.FansLetterBoxControl = std::max(level("FansLetterBox") + 1, 0);
            rooms.PatControl = std::max(level("Pat") + 1, 0);
            rooms.RewardShowBoxControl = std::max(level("RewardShowBox") + 1, 0);
            // The phone's level is kept in the saved record and not in the house, so it is set
            // there before the room is filled.
            RoleDataModel::Instance().AddAJiaJu(Id("MobilePhone", level("MobilePhone")), level("MobilePhone") + 1);
            rooms.CreatHouse();
            rooms.InitFurniture();
            Frames(1);
            const auto add = [&](const std::string& slot, const Image& image) {
                // A kind that has reached its last level shows the same picture again at the next
                // step, and one snapshot of it is enough.
                if (std::ranges::none_of(pieces, [&](const auto& piece) {
                        return piece.first == slot && piece.second.picture == image.PicturePath();
                    }))
                    pieces.emplace_back(slot, Shown(image));
            };
            // Slots that this house lacks or that hold nothing at this level are passed over.
            for (const std::string& slot : slots)
                if (const Handle<Image> image = Slot(slot.c_str()); image && image->GetNode().IsActive())
                    add(slot, *image);
            add("DeskGlow", *FindInScene<Image>("DeskGlow"));
            lamps.emplace(*FindInScene<Image>("HouseGlow"));
            window.emplace(*Slot("NightSky"));
        }
        // The pieces of all steps are compared, so a low level of one kind meets a high level of
        // another even though no single step showed them together. Each pair is tested once. Two
        // levels of one slot are never in the room together and may overlap, and the alarm clock
        // may stand before the window.
        for (std::size_t one = 0; one < pieces.size(); ++one) {
            const auto& [name, shown] = pieces[one];
            const std::string what = fmt::format("house {}: {} {}", house, name, shown.picture);
            EXPECT_EQ(shown.Meets(*lamps), 0) << what << " covers a lamp of the house or its light";
            EXPECT_EQ(name == "AlarmClock" ? 0 : shown.Meets(*window), 0) << what << " covers the window";
            for (std::size_t other = one + 1; other < pieces.size(); ++other)
                EXPECT_EQ(pieces[other].first == name || byDesign(name, pieces[other].first)
                              ? 0
                              : shown.Meets(pieces[other].second),
                          0)
                    << what << " meets " << pieces[other].first << " " << pieces[other].second.picture;
        }
    }
}

TEST_F(HouseTest, TheWindowAndTheLampsShowTheNightAsItComesIn) {
    House().DeskLevel = 1;
    House().CreatHouse();
    // The night over the room, the night in its window, and the light of the house's lamps and of the desk's.
    const auto shades = [] {
        return std::array{FindInScene<Image>("night")->Alpha(), Slot("NightSky")->Alpha(),
                          FindInScene<Image>("HouseGlow")->Alpha(), FindInScene<Image>("DeskGlow")->Alpha()};
    };
    // The order matters for hour 2: it gives no shade of its own and shows the 1 that hour 20 left
    // behind.
    const std::pair<int, float> hours[]{{11, 0}, {18, 1.0F / 3}, {19, 2.0F / 3}, {20, 1}, {2, 1}, {7, 1.0F / 3}};
    for (const auto& [hour, shade] : hours) {
        JumpTo(1, 2, hour);
        Frames(1);
        EXPECT_THAT(shades(), Each(shade)) << hour;
    }
    // A house that is built by night has a dark window at once.
    JumpTo(1, 2, 20);
    Frames(1);
    House().HouseLevel = 3;
    House().CreatHouse();
    // No frame has passed since the house was built, so the shade must be set by the building
    // itself and not by the next tick.
    EXPECT_EQ(Slot("NightSky")->Alpha(), 1);
    EXPECT_NE(PictureIn("NightSky"), "");
}

TEST_F(HouseTest, ALampIsLitAtNightAndUnlitByDay) {
    House().DeskLevel = 1;
    House().CreatHouse();
    // The bare bulb of the first house and the bulb under the shade of the desk's lamp, on the screen.
    const Vec2 bulbs[]{{274, 160 + 61}, {172 + 41, 160 + 226 + 40}};
    const auto shown = [&](int day, int hour) {
        // The night comes in from 18:00 and stays until 6:00.
        if (hour < 6)
            JumpTo(1, day - 1, 20);
        JumpTo(1, day, hour);
        Frames(framesPerSecond);
        // Drawn at 540 by 960, one pixel to a unit, so that the positions of the bulbs can be used
        // as pixels directly.
        Offscreen screen(App().GetFont(), 540, 960);
        screen.Draw(App().GetRuntime());
        std::vector<std::string> colours;
        for (const Vec2 bulb : bulbs) {
            const Color pixel = screen.Pixel(static_cast<int>(bulb.x), static_cast<int>(bulb.y));
            colours.push_back(fmt::format("#{:02X}{:02X}{:02X}", Color::ToByte(pixel.r), Color::ToByte(pixel.g),
                                          Color::ToByte(pixel.b)));
        }
        return colours;
    };
    EXPECT_THAT(shown(2, 12), Each("#FFF8EC"));
    EXPECT_THAT(shown(3, 2), Each("#FFE27A"));
    // While a finished build is shown, no lamp hangs over the empty room.
    House().Shengji();
    EXPECT_EQ(FindInScene<Image>("HouseGlow")->PicturePath(), "");
    EXPECT_EQ(FindInScene<Image>("DeskGlow")->PicturePath(), "");
}

TEST_F(HouseTest, TheAuthorTypesWhileWorkingAndFadesIntoBedInASecond) {
    // Typing is seen by the left arm's picture: it must be another one after 15 frames.
    const auto types = [&] {
        const std::string_view before = PictureIn("LeftArm");
        Frames(15);
        return PictureIn("LeftArm") != before;
    };
    EXPECT_FALSE(types());
    // The flag and the author's present state are set together, as a real working hour would have
    // both.
    TheCreating::Working = true;
    Role::S->NowMod = Main::S->Getmod(RoleType::Working);
    EXPECT_TRUE(types());
    Tap("btn_pause");
    EXPECT_FALSE(types());
    Tap("btn_resume");
    // Cleared again so that the author is free to go to bed when the hour comes.
    TheCreating::Working = false;

    PlayUntil([] { return Role::S->NowMod.type == RoleType::Sleep; });
    Frames(30);
    // After 30 of 60 frames the sleeper is half visible. The next 31 end the fade with one frame
    // to spare, so that the values can be compared exactly.
    EXPECT_NEAR(Slot("RSP")->Alpha(), 0.5, 0.05);
    Frames(31);
    EXPECT_EQ(Slot("RSP")->Alpha(), 1);
    for (const char* part : {"RoleWP", "LeftArm", "RightArm"})
        EXPECT_EQ(Slot(part)->Alpha(), 0);
    CheckScreen("room-night");
}

} // namespace
} // namespace ink
