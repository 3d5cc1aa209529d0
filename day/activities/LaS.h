#pragma once

#include <string>
#include <vector>

#include "framework/tables/DesignTypes.h"

namespace ink {

/// Something on the to-do list, with what it costs and what it gives.
struct TodoItem {
    int Id() const;

    std::string id;
    std::string Name;
    std::vector<AwardData> consumeData;
    std::vector<AwardData> awardData;
};

/// A money job or an outing.
struct Lights : TodoItem {};

struct Studys : TodoItem {};

/// The catalogue of to-do items, in the order of their tables.
struct LaS {
    void RegistrLas();
    static std::vector<AwardData> RegisterActivityAwardData(int activityId);
    /// Reads the activity's awards from its table again.
    void BrushActivityAward(int activityId);

    /// Each logs a miss and then returns null.
    const Lights* findJobById(int id) const;
    const Studys* findStudyById(int id) const;

    /// Whether the activity gives inspiration, which makes it an outing.
    bool IfJobGetLight(int id) const;

    /// Each logs a missing entry and counts it as 0.
    int GetLightMoneyCost(int id) const;
    int GetLightEnergyCost(int id) const;
    int GetLightLightGet(int id) const;
    int GetStudyMoneyCost(int id) const;
    int GetStudyEnergyCost(int id) const;

    std::vector<Lights> Jobs;
    std::vector<Studys> Study;
};

} // namespace ink
