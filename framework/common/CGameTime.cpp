/*
 * Reads the device clock in milliseconds and derives from it whole seconds and the time left in a
 * day. Nothing is stored, so each call reads the clock afresh.
 */
#include "framework/common/CGameTime.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace ink {

using namespace std::chrono;

std::int64_t CGameTime::GetTimeStamp() const { return round<seconds>(milliseconds(GetTimeStampMiliSecond())).count(); }

std::int64_t CGameTime::GetTimeStampMiliSecond() const { return TheDevice().clock.UnixMilliseconds(); }

std::int64_t CGameTime::GetTo24TimeStamp(local_seconds date) const {
    const local_time<milliseconds> now(milliseconds(GetTimeStampMiliSecond()) +
                                       seconds(TheDevice().clock.UtcOffsetSeconds()));
    // The last second of the day is midnight plus one day less one second. At 22:00:00 on that day
    // the result is 7199; a fraction of a second is cut off towards zero.
    return duration_cast<seconds>(floor<days>(date) + days(1) - seconds(1) - now).count();
}

std::int64_t CGameTime::GetTo24TimeStampByTimeStamp(std::int64_t timeStamp) const {
    const std::int64_t left = GetTo24TimeStamp(local_seconds(seconds(timeStamp)));
    Log::Info("举例24点还有{}", left);
    return left;
}

} // namespace ink
