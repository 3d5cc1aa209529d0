#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "publishing/events/AwardRules.h"

namespace ink {

struct TheUpdateingBookItem;

/// The card of the quarterly award. The book in progress is graded at once; then a host welcomes the guests, gives the
/// third, second and first prize in four steps each, and says goodbye.
class E_Jiang : public Component {
public:
    static void Describe(TypeBuilder<E_Jiang>& type);
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Shows the name of the award that is given in that month.
    void Name(int month);
    /// The button: skips a step, and after the last one settles the award. Every press takes a game hour.
    void Close();

private:
    void NextStep();
    void PlayStep();
    void Say(const std::string& line);
    void DrawLots(Prize prize, int round);
    void Settle(TheUpdateingBookItem& book) const;

    Handle<Label> Jname;
    /// The prize and the title on the board.
    Handle<Label> Jci;
    Handle<Label> Bname;
    Handle<Node> Talk;
    Handle<Label> Ttext;
    /// The rivals' titles, and last the author's.
    std::vector<std::string> bName;
    int Shunxu = 0;
    float Tpass = 0;
    /// The rival who gets the prize at hand, unless the author does.
    int Huojiang = 0;
    Prize won_ = Prize::None;
};

} // namespace ink
