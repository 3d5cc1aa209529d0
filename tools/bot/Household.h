#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/bot/Hands.h"

namespace ink {

/// The bot away from its desk: it collects rewards, buys upgrades and turns spare energy into inspiration, skill or
/// money. It keeps one bill in reserve and splits the rest 60:40 between studies and upgrades.
class Household {
public:
    Household(Hands& hands, bool takesAds) : hands_(hands), takesAds_(takesAds) {}

    void CollectRewards();
    void BuyUpgrade();
    void SpeedUpBuilds();
    void SpendSpareEnergy();
    /// Takes jobs only while the next bill is not covered.
    void EarnTheBill();

private:
    struct Upgrade {
        /// The shop's cell.
        std::string cell;
        bool isHouse = false;
        int price = 0;
    };
    struct Errand {
        const char* tab;
        std::string name;
        int money = 0;
        int energy = 0;
    };

    void CollectTasks();
    void CollectTitles();
    static std::optional<Upgrade> CheapestUpgrade();
    void OpenInShop(const Upgrade& upgrade, const char* button);
    std::optional<Errand> NextErrand() const;
    static std::optional<Errand> BestOuting();
    static std::optional<Errand> CheapestStudy();
    static Errand BestJob();
    void Run(const Errand& errand);
    /// The part of the free money that is set aside for studies.
    std::int64_t StudyPurse() const;

    Hands& hands_;
    bool takesAds_;
    std::int64_t spentOnStudies_ = 0;
    std::int64_t spentOnUpgrades_ = 0;
};

} // namespace ink
