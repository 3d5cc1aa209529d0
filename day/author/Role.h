#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "day/author/RoleMod.h"
#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

/// The author: pen name, energy, inspiration, fans, writing speed and skills, and how each game hour changes them.
class Role : public Component {
public:
    /// Scene description, character building, storytelling and prose.
    using Skills = std::array<int, 4>;

    static constexpr int firstAge = 20;
    /// The five years are over at this age.
    static constexpr int lastAge = 25;
    static constexpr int fullEnergy = 100;

    static inline Handle<Role> S;
    /// The pen name. It is empty while there is no author, and time stands still until there is one.
    static inline std::string Name;
    static inline int Sex = 0;
    /// Inspiration.
    static inline int Light = 0;
    static inline double Fans = 0;
    /// Words in a game hour, without the desk's bonus.
    static inline int Speed = 0;

    static void Describe(TypeBuilder<Role>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    static int Enegy() { return enegy_; }
    /// Does not clamp; the next game hour does.
    static void SetEnegy(int value);
    /// The shown skills, which may be changed in place. They drift towards the record's hidden targets.
    static Skills& Skill() { return skill_; }
    /// Also reports the skills as progress.
    static void SetSkill(const Skills& value);

    /// The year of the game, from 1.
    int Year() const { return Age - firstAge + 1; }
    /// The awards of the finished books and of the book in progress.
    static int JiangCount();
    static std::uint64_t GetRoleOnlyId();

    /// Each refreshes texts of the main screen: energy; speed, inspiration and fans; inspiration.
    void ChangeEnergy();
    void UpdateSkill();
    static void ChangeLight();

    /// The hourly chance of a flash of inspiration while resting, and the flash itself.
    void CreaseLight();
    static void JiaLight();
    /// The mode's hourly change, if `time` is later than `time2`.
    void EnegyChange(int time, int time2);
    void BoolRoleType();

    /// Creates the author from the creation window's form, unless the pen name is empty.
    static void CreatRole();

    int Age = firstAge;
    /// The next subscriber record to beat.
    int HighestDingyue = 100;
    RoleMod NowMod;
    /// Two pictures for each sex: 0 and 1 for sex 1, 2 and 3 for sex 2.
    std::vector<std::string> RolePicture;

private:
    static inline int enegy_ = 0;
    static inline Skills skill_{};
    static inline const PerRuntime resets{Name, Sex, Light, Fans, Speed, enegy_, skill_};

    int FurnitureEnergy() const;
    static void ClampEnergy();

    int Enegyflow = 0;
    int Lightflow = 0;
    /// The hour seen in this frame, and in the frame before.
    int Tim = 0;
    int Tim2 = 0;
    bool hadAuthor_ = false;
    float LightCrease = 0;

    Handle<Label> SpeedShow;
    Handle<Label> LightShow;
    Handle<Label> FansShow;
    Handle<Label> PS;
    // What the labels show, so that unchanged numbers are not formatted in every frame.
    std::optional<double> shownSpeed_;
    std::optional<std::pair<int, int>> shownLight_;
    std::optional<std::int64_t> shownFans_;
};

} // namespace ink
