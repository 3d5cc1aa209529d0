/*
 * Stores and reads one timestamp in the record's time data; writing needs a loaded author and
 * throws otherwise.
 */
#include "save/record/TimeManager.h"

#include "RoleInfo.pb.h"
#include "platform/device/Log.h"
#include "save/record/RoleDataModel.h"

namespace ink {

void TimeManager::SetADRewardTime(std::int64_t timeStamp) {
    RoleData::TimeData& timeData = *RoleDataModel::Instance().Record().mutable_timedata();
    timeData.set_adrewardstoptimestamp(static_cast<std::uint64_t>(timeStamp));
}

std::int64_t TimeManager::GetADRewardTime() const {
    const auto& record = RoleDataModel::Instance().RoleInfo;
    // Checked here because Record would throw, while this question may be asked before an author
    // is loaded.
    if (!record) {
        Log::Info("RoleInfo是空！！！");
        return 0;
    }
    return static_cast<std::int64_t>(record->mutable_timedata()->adrewardstoptimestamp());
}

} // namespace ink
