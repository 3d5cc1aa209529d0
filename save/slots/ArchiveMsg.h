#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ink {

/// What the slot list shows of a used slot.
struct ArchiveMsg {
    /// The summary of a save that is made at this moment.
    static ArchiveMsg Now(int slot, std::string penName, std::int64_t money);
    /// Stands for a summary that could not be read, in a slot that still holds a game.
    static ArchiveMsg Damaged(int slot);
    /// Throws a DamagedSave.
    static ArchiveMsg FromJson(std::string_view text);
    std::string ToJson() const;

    std::string roleName;
    /// Only shown, never parsed.
    std::string saveTime;
    /// The slot's number again, so 0 marks the automatic slot.
    int isAutomatic = 0;
    int archiveNum = 0;
    std::int64_t roleMoney = 0;
    /// Nothing but the number is known of the slot, which may load or be refused.
    bool damaged = false;
};

/// The local date and time, such as "2025年1月1日 8:05".
std::string SaveTimeText();

} // namespace ink
