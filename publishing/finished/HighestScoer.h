#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"
#include "publishing/finished/HighScoreTable.h"

namespace ink {

/// Opens the high-score list beside its own node. The game scene has one of each kind among the panels, so any button
/// may call "HighestScoer.Creat" or "HighestScoerPanel.Creat".
class HighestScoer : public Component {
public:
    static void Describe(TypeBuilder<HighestScoer>& type);

    virtual void Creat();

private:
    bool GetList();
    void Paixu();
    virtual std::string ScoreText(int score) const;

    std::vector<HigestScoer> higelist;
    TemplateName List;
};

/// The same list, opened with a click and with its scores written like the main screen's counts.
class HighestScoerPanel : public HighestScoer {
public:
    static void Describe(TypeBuilder<HighestScoerPanel>& type);

    void Creat() override;

private:
    std::string ScoreText(int score) const override;
};

} // namespace ink
