#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "day/house/JiajuList.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

class Flipbook;

/// The author's house: the levels of the house and its furniture, and the room that shows them with the author in it.
class HouseManage : public Component {
public:
    static inline Handle<HouseManage> S;

    static constexpr int largestHouse = 7;
    static constexpr int houseLevelStep = 2;
    /// The values of BookCase, TVlevel and AirControl before anything has been bought.
    static constexpr int firstBookcase = 2;
    static constexpr int noAppliance = 3;

    static void Describe(TypeBuilder<HouseManage>& type);
    void OnCreate() override;
    void OnFrame() override;

    /// The most inspiration that the author can hold.
    int GetMaxLight() const;
    int GetCurAirControlLevel() const { return AirControl - noAppliance; }
    int GetCurTVLevel() const { return TVlevel - noAppliance; }
    /// The `level` of the bookcase's table row, which is -1 for the first one.
    int GetBookCaseLevel() const { return BookCase - firstBookcase - 1; }
    /// How many levels of a kind have been bought and built.
    int OwnedLevels(FurnitureType kind);
    /// Null for the phone, whose levels only the save record holds.
    int* LevelField(FurnitureType kind);

    /// What the furniture adds now; 0 without the piece. In order: words an hour, energy an hour asleep, energy an
    /// hour at rest, inspiration from resting, and the raise of every skill by the letter box and the pet together.
    int DeskBonus() const { return BuffAt(B.Pad, DeskLevel); }
    int BedBonus() const { return BuffAt(B.Bed, BedLevel); }
    int AirBonus() const { return BuffAt(B.Air, GetCurAirControlLevel() - 1); }
    int TVBonus() const { return BuffAt(B.TV, GetCurTVLevel() - 1); }
    int SkillBonus() const { return BuffAt(B.FansLetterBox, FansLetterBoxControl - 1) + BuffAt(B.Pat, PatControl - 1); }

    /// Draws the room from the current levels, in place of the one that is shown.
    void CreatHouse();
    /// Puts the best phone that the author owns on the desk.
    void InitFurniture();
    /// Takes the room off the screen.
    void Shengji();
    static void ShowPost();

    JiajuList B;
    /// 1, 3, 5 or 7.
    int HouseLevel = 1;
    int DeskLevel = 0;
    int BedLevel = 0;
    int BookCase = firstBookcase;
    int TVlevel = noAppliance;
    int AirControl = noAppliance;
    int WorkTimeNoticeControl = 0;
    int FansLetterBoxControl = 0;
    int PatControl = 0;
    int RewardShowBoxControl = 0;

    Handle<Node> HouseIns;

private:
    void InitJiaJuList();
    void CreatDesk(int level);
    void CreatBed(int level);
    void CreatBookcase(int level);
    void CreatAir(int level);
    void CreatTV(int level);
    void CreatRole();
    void PlaceAppliance(const std::vector<std::string>& pictures, int level, std::string_view anchor);
    void PlacePiece(const std::vector<std::string>& pictures, int index, std::string_view anchor);
    void JudgeThePosition(Node& object, std::string_view anchor, Vec2 position, float scale);
    void ShowExtra(std::string_view slot, std::string_view pictureFolder, int level);
    void ShowPosterButton();
    void ShowSleep(float opacity);
    void ShowNight();

    /// All levels of a kind share one template, so these hold a picture for each level, from the lowest.
    std::vector<std::string> HouseTemplates, DeskTemplates, BedTemplates, BookcaseTemplates, AirControlTemplates,
        TVtemplates;
    /// What each house's window shows at night, in the order of the houses.
    std::vector<std::string> NightSkies;
    Handle<Image> nightSky_;
    /// The light of each house's lamps, in the order of the houses, and of each desk's lamp, empty for a desk without
    /// one. They lie over the night, which must not darken a lamp that is lit, and come in as it does.
    std::vector<std::string> HouseGlows, DeskGlows;
    Handle<Image> HouseGlow, DeskGlow;
    /// The template of what moves in the writing figure: the arms, which lie in front of the desk.
    TemplateName Roleimg;
    Handle<Node> HouseLive;

    std::vector<Handle<Flipbook>> Write;
    Handle<Image> SleepS;
    /// The writing figure and its arms.
    std::vector<Handle<Image>> WordS;
    Handle<Button> btn_post;
};

} // namespace ink
