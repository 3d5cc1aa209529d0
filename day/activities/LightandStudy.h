#pragma once

#include <string>

#include "day/activities/LaS.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

class TodoWindow;
struct WorkResult;

/// The author's to-do list: money jobs, outings that give inspiration, and studies. It holds the selected item, starts
/// it, and applies its costs and gains when the progress bar is full. TodoWindow shows the list.
class LightandStudy : public Component {
public:
    static inline Handle<LightandStudy> S;
    static constexpr int startingLevel = 3;

    static void Describe(TypeBuilder<LightandStudy>& type);
    void OnCreate() override;
    void Init();

    /// Opens the window, which stops game time until it is closed.
    void CreatLAS();
    void CloseThePanel();
    /// Rebuilds the rows of the outings.
    void OnLightActive();

    /// Selects the item of that name; an unknown name selects nothing.
    void OnSingleClick(const std::string& name);
    /// Starts the selected item, or says why it cannot be started.
    void CreatWorking();
    /// Asks for the ad that starts the selected item with a multiplied result.
    void Double();

    /// What a lesson of that study costs the author now.
    int CostOfStudy(int id) const;

    /// How many leading rows of the activity table can be offered as outings.
    int Level = startingLevel;
    LaS las;
    /// The selected item; at most one is set.
    const Lights* Newlight = nullptr;
    const Studys* Newstudy = nullptr;
    /// The multiplier of the next result: 1, unless an ad has raised it.
    int Beishu = 1;
    int StudyCost = 0;
    std::string currClickedJobName;

private:
    /// Tells the player if the selection is missing, locked or too dear.
    bool CheckSelection() const;

    WorkResult Finish();
    WorkResult FinishActivity(const Lights& activity);
    WorkResult FinishMoneyJob(int id) const;
    WorkResult FinishOuting(int id) const;
    WorkResult FinishStudy(const Studys& study);

    TemplateName LAS;
    Handle<TodoWindow> window_;
};

} // namespace ink
