#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The builds that the shop starts: one for the house, and a queue for furniture of which only the head advances.
/// When a build completes, its level rises behind a notice on which a mover carries the things in.
class LevelUp : public Component {
public:
    static inline Handle<LevelUp> S;

    /// The game hours that a build takes.
    static constexpr int houseHours = 240;
    static constexpr int furnitureHours = 120;

    static void Describe(TypeBuilder<LevelUp>& type);
    void OnCreate() override { S = this; }
    void OnFrame() override { Move(); }

    /// The clock's hourly steps. Each does nothing while its build is idle.
    void HouseUp();
    void JiaUp();
    void HouseFinsh();
    void JiajuFinsh();

    /// Ask for the rewarded ad that finishes the house, and the head of the queue.
    static void Fh();
    static void Fj();

    /// The notice's button: a first press ends the mover's walk, the next one closes the notice.
    void Close();

    bool IsQueued(const std::string& kindName) const;
    bool IsHeadOfQueue(const std::string& kindName) const { return !JiajuUPlist.empty() && JiajuUPlist[0] == kindName; }

    /// A house build is running.
    bool HouseLevel = false;
    int HouseJindu = 0;
    /// The furniture queue is not empty.
    bool JiajuUp = false;
    int JiajuJindu = 0;
    /// The queue, twice: as kind names and as the ids of the table rows.
    std::vector<std::string> JiajuUPlist;
    std::vector<int> JiajuCurUpIdList;

    /// An ad has been asked for: for the house, and for the kind of this name unless it is empty.
    bool houseIsaccelerating = false;
    std::string JiajuIsaccelerating;
    /// 1 while the notice is shown.
    int isMove = 0;

private:
    void NoticeSuccess();
    void Move();
    bool MoverIsWalking() const;

    TemplateName LevelNotice;
    Handle<Node> NoticeRole;
};

} // namespace ink
