#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "services/ads/ADRewardType.h"

namespace ink {

/// The broker between the buttons that offer a bonus and the advertising service. A request spends an ad-skip ticket if
/// the author has one and shows a video otherwise; the bonus is granted in a later frame.
class ADController : public Component {
public:
    static inline Handle<ADController> Instance;

    void OnFirstFrame() override { InitSDK(); }
    void OnFrame() override;
    void InitSDK();

    /// `kind` is one of ADRewardType. It replaces a request that is still pending.
    void UserOptToWatchAd(const std::string& kind);
    /// Spends one ticket, if there is one.
    bool UseItemToFreeAD();
    void AdButtonStartColdDown();
    /// Grants the pending kind.
    void HandleReward();

    /// Records that the day's rewards have run out.
    void StopRewardVideoForAWhile();
    /// False from such a stop until the next local midnight, after which it starts the count anew. Requests do not ask
    /// it, so the player meets no daily limit.
    bool CheckIfRewardAvailable();

    void ShowBannerAD();
    void HideBannerAD();
    void DestroyBannerAD();

    /// Writes the number of tickets on the label beside an ad button, and hides the label when there are none.
    static void ShowTicketCount(Label& label);

    std::string RewardType;
    /// Cleared at the fiftieth reward. It is only a record: no request is refused for it.
    bool IsRewardVideoAvailable = true;
    /// A reward is due.
    bool handleReward = false;
    /// The pending request went to a video, not to a ticket.
    bool reallyWatchVideo = false;
    /// Requests are refused for so many more seconds.
    float adBtnColdDown = 0;

private:
    void increaseRewardCountByOne();
};

} // namespace ink
