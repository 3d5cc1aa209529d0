// The part of HouseManage that draws the room. The slots and their order are described in docs/room.md.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/common/PathConstant.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/SettingIdConstant.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Log.h"
#include "platform/motion/Flipbook.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "save/record/RoleDataModel.h"
#include "services/posters/AdPostPanel.h"

namespace ink {
namespace {

// The position and scale of the whole room below HouseLive. Pieces, the figure and the phone are
// children of the room, so they follow both.
constexpr Vec2 housePosition{0, -100};
constexpr float houseScale = 0.5F;
constexpr Vec2 figureOnDesk{45, 20};

const TemplateName houseTemplate{"House/House"};
const TemplateName phoneTemplate{"House/phoneInHouse"};
const TemplateName furnitureTemplate{"House/Furniture"};

/// The pet, the letter box and the trophy cabinet have a picture for each of so many levels.
constexpr int extraLevels = 4;

/// From the one that every author owns to the best; the pictures are numbered in this order, from 1.
constexpr std::array phones{SettingIdConstant::Furniture_XiaoLingTong, SettingIdConstant::Furniture_HongMi,
                            SettingIdConstant::Furniture_HuaWei, SettingIdConstant::Furniture_Switch};

/// A level without a picture of its own, as an edited save may hold, gets the nearest one.
const std::string& PictureAt(const std::vector<std::string>& pictures, int index) {
    // The list must hold at least one picture, or the upper bound would fall below the lower one.
    // With four pictures, index 9 gives the last one and index -1 the first.
    return pictures.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pictures.size()) - 1)));
}

bool AuthorIs(RoleType mode) { return Role::S->NowMod.type == mode; }

} // namespace

// Does nothing between Shengji and the next CreatHouse, since the sky and the figures that the
// steps below touch went away with the room.
void HouseManage::OnFrame() {
    if (!HouseIns)
        return;
    ShowNight();
    // The arms move only while the author works and the game clock runs, so they stand still
    // behind a notice that stops the clock.
    for (const Handle<Flipbook>& arm : Write)
        arm->playing = AuthorIs(RoleType::Working) && Main::TimeFlow;
    // The fade starts from the present opacity, so a change of mode halfway through turns it round
    // without a jump. The clamp ends it at exactly 0 or 1.
    const float step = AuthorIs(RoleType::Sleep) ? frameTime : -frameTime;
    ShowSleep(std::clamp(SleepS->Alpha() + step, 0.0F, 1.0F));
}

// Rebuilds everything from the level fields, so a changed level shows only after another call. The
// old room goes first, and the new one must exist before any piece is placed, because each piece
// looks up its anchor in HouseIns.
void HouseManage::CreatHouse() {
    Shengji();
    HouseIns = &Instantiate(houseTemplate, *HouseLive);
    // House levels 1, 3, 5 and 7 halve to the indexes 0, 1, 2 and 3.
    HouseIns->Get<Image>()->SetPicture(PictureAt(HouseTemplates, HouseLevel / 2));
    nightSky_ = HouseIns->Find<Image>("NightSky");
    nightSky_->SetPicture(PictureAt(NightSkies, HouseLevel / 2));
    HouseGlow->SetPicture(PictureAt(HouseGlows, HouseLevel / 2));
    DeskGlow->SetPicture(PictureAt(DeskGlows, DeskLevel));
    // Sets the opacity of the new sky and of both glows at once; otherwise they would keep another
    // opacity until the next frame.
    ShowNight();
    HouseIns->SetLocalPosition(housePosition);
    HouseIns->SetScale(houseScale);
    HouseIns->MoveToBack();

    ShowExtra("Pat", "Pat", PatControl);
    ShowExtra("FansLatter", "Letter", FansLetterBoxControl);
    ShowExtra("Table", "Table", RewardShowBoxControl);
    HouseIns->Find("AlarmClock")->SetActive(WorkTimeNoticeControl > 0);
    // The desk has to come before CreatRole, which hangs the writing figure on the first child of
    // the "Desk" anchor.
    CreatDesk(DeskLevel);
    CreatBed(BedLevel);
    CreatBookcase(BookCase);
    CreatAir(AirControl);
    CreatTV(TVlevel);
    CreatRole();
    ShowPosterButton();
}

// Must run after CreatHouse, as the phone's anchor is part of the room. Without a room it returns
// quietly, and a second call replaces the phone instead of adding one.
void HouseManage::InitFurniture() {
    const Handle<Node> anchor = HouseIns ? HouseIns->Find("trans_cellPhoneParent") : nullptr;
    if (!anchor)
        return;
    anchor->DestroyChildren();
    // Runs from the best phone down and stops at the first one owned. The unsigned counter is one
    // above the index, which lets the loop end at 0. An author with phones 1 and 3 gets
    // "phone3InHouse".
    for (std::size_t number = phones.size(); number > 0; --number) {
        if (!RoleDataModel::Instance().FindIfHaveFurniture(phones[number - 1]))
            continue;
        Node& phone = Instantiate(phoneTemplate, *anchor);
        phone.Get<Image>()->SetPicture(PathConstant::ItemIcon(fmt::format("phone{}InHouse", number)));
        return;
    }
}

// Can be called with no room shown. Clearing the handle is what makes OnFrame and InitFurniture
// stand back. The glows are not destroyed with the room, so their pictures are emptied instead.
void HouseManage::Shengji() {
    if (HouseIns)
        HouseIns->Destroy();
    HouseIns = nullptr;
    HouseGlow->SetPicture("");
    DeskGlow->SetPicture("");
}

void HouseManage::ShowPost() {
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<AdPostPanel>(ObjectPoolSingle::AdPostPanel, panels.GetPanelParent());
}

void HouseManage::CreatDesk(int level) { PlacePiece(DeskTemplates, level, "Desk"); }

void HouseManage::CreatBed(int level) { PlacePiece(BedTemplates, level, "Bed"); }

// Bookcase values start at firstBookcase, so 2 picks picture 0 and 3 picks picture 1.
void HouseManage::CreatBookcase(int level) { PlacePiece(BookcaseTemplates, level - firstBookcase, "Bookcase"); }

void HouseManage::CreatAir(int level) { PlaceAppliance(AirControlTemplates, level, "AirControl"); }

void HouseManage::CreatTV(int level) { PlaceAppliance(TVtemplates, level, "Tv"); }

void HouseManage::CreatRole() {
    // The parent is the desk piece itself, not its anchor, which keeps the arms in front of the
    // desk.
    Node& figure = UIUtil::InstantiateStretched(Roleimg, HouseIns->Find("Desk")->Child(0));
    figure.SetLocalPosition(figureOnDesk);

    const Handle<Image> writing = HouseIns->Find<Image>("RoleWP");
    SleepS = HouseIns->Find<Image>("RSP");
    // The body and the arms are separate images, gathered here so that ShowSleep can fade them as
    // one figure.
    WordS = {writing, figure.Find<Image>("LeftArm"), figure.Find<Image>("RightArm")};
    Write = {figure.Find<Flipbook>("LeftArm"), figure.Find<Flipbook>("RightArm")};

    // The pictures come in pairs, writing and then sleeping: 2 and 3 for sex 2, and 0 and 1 for
    // any other value.
    const int firstPicture = Role::Sex == 2 ? 2 : 0;
    writing->SetPicture(PictureAt(Role::S->RolePicture, firstPicture));
    SleepS->SetPicture(PictureAt(Role::S->RolePicture, firstPicture + 1));
    // A new room shows the right figure at once; only later changes of mode fade, in OnFrame.
    ShowSleep(AuthorIs(RoleType::Sleep) ? 1 : 0);
}

void HouseManage::PlaceAppliance(const std::vector<std::string>& pictures, int level, std::string_view anchor) {
    // The value noAppliance, 3, means that none is owned, so level 4 is the first appliance and
    // uses picture 0.
    if (level > noAppliance)
        PlacePiece(pictures, level - noAppliance - 1, anchor);
    else
        Log::Info("请升级房屋");
}

void HouseManage::PlacePiece(const std::vector<std::string>& pictures, int index, std::string_view anchor) {
    Node& piece = Instantiate(furnitureTemplate, *HouseIns);
    piece.Get<Image>()->SetPicture(PictureAt(pictures, index));
    JudgeThePosition(piece, anchor, {0, 0}, 1);
}

void HouseManage::JudgeThePosition(Node& object, std::string_view anchor, Vec2 position, float scale) {
    // The parent is set first, because the position and scale that follow are relative to the
    // anchor.
    object.SetParent(*HouseIns->Find(anchor));
    object.SetLocalPosition(position);
    object.SetScale(scale);
}

void HouseManage::ShowExtra(std::string_view slot, std::string_view pictureFolder, int level) {
    // At level 0 the slot is left as the house template has it.
    if (level <= 0)
        return;
    const Handle<Image> piece = HouseIns->Find<Image>(slot);
    // Levels count from 1, as the picture names do: pet level 2 gives "jiajuImg/Pat/2", and level
    // 6 falls back to "jiajuImg/Pat/4".
    piece->SetPicture(fmt::format("jiajuImg/{}/{}", pictureFolder, std::min(level, extraLevels)));
    piece->GetNode().SetActive(true);
}

void HouseManage::ShowPosterButton() {
    btn_post = HouseIns->Find<Button>("btn_post");
    // The button is new with each room, so every CreatHouse has to add the handler again.
    btn_post->onClick.Add(*this, ShowPost);
    const char* picture = AdPostPanel::ButtonPicture();
    // A null picture means that there is nothing to offer, and the button is hidden.
    btn_post->GetNode().SetActive(picture != nullptr);
    if (picture != nullptr)
        btn_post->GetNode().Get<Image>()->SetPicture(picture);
}

// The window goes dark and the lamps come on as the night comes in over the room.
void HouseManage::ShowNight() {
    const float shade = Main::S->NightShade();
    nightSky_->SetAlpha(shade);
    HouseGlow->SetAlpha(shade);
    DeskGlow->SetAlpha(shade);
}

// The two opacities add up to 1, so one figure fades in as the other fades out: at 0.25 the
// writing figure is at 0.75.
void HouseManage::ShowSleep(float opacity) {
    SleepS->SetAlpha(opacity);
    for (const Handle<Image>& part : WordS)
        part->SetAlpha(1 - opacity);
}

} // namespace ink
