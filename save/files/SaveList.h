#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "publishing/finished/FinshedBooks.h"
#include "save/files/SlotFiles.h"
#include "writing/serial/TheUpdateingBookItem.h"

// What the files of a slot hold. The members' names are the keys of the files, in their order.

namespace ink {

/// The author, the clock, the trend, the hints, the strategies and the dates of book events.
struct RoleSaves {
    std::string Name;
    int Sex = 0;
    int Light = 0;
    int Fans = 0;
    std::int64_t Money = 0;
    std::array<int, 4> Skills{};
    int Speed = 0;
    int Day = 0;
    int Moon = 0;
    std::string HotType;
    std::string HotTheme;
    std::array<int, 14> Guides{};
    int Age = 0;
    int Higest = 0;
    int Level = 0;
    int Enegy = 0;
    std::array<int, 3> Days{};
    std::array<int, 3> Moons{};
    std::array<bool, 15> Celus{};
    int Type = 0;
    int Houre = 0;
};

/// The house, its furniture, the builds and the waiting letters.
struct HouseSaves {
    int HouseLevel = 0;
    int DeskLevel = 0;
    int BedLevel = 0;
    int BookcaseLevel = 0;
    int AircontrolLevel = 0;
    int TVLevel = 0;
    int HouseJindu = 0;
    int JiajuJindu = 0;
    std::vector<std::string> Up;
    /// A house build, and a furniture build, is running. The file has "T" or "F".
    bool HL = false;
    bool JL = false;
    int WorkTimeNoticeControl = 0;
    int FansLetterBoxControl = 0;
    int PatControl = 0;
    int RewardShowBoxControl = 0;
    std::vector<std::string> LetterList;
};

struct TypeThemeSaves {
    std::vector<std::string> ThemeList;
};

/// The draft: its theme, its type, its targets, its values and the hours done.
struct CaogaoSaves {
    std::string TTt;
    std::string TTa;
    std::array<int, 4> EndNum{};
    /// Written as whole numbers.
    std::array<double, 4> NowNum{};
    int Process = 0;
};

/// One saved game, on its way between the scene and the files.
struct SaveList {
    /// All files of the slot but its summary.
    SlotFiles ToFiles() const;

    RoleSaves rolesaves;
    HouseSaves housesaves;
    TypeThemeSaves themelist;
    std::optional<CaogaoSaves> Draftfile;
    std::optional<TheUpdateingBookItem> Updating;
    std::vector<FinshedBooks> finishedBooks;
    /// The encoded RoleInfo.
    std::string record;
};

} // namespace ink
