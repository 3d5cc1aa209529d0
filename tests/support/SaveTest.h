#pragma once

#include "save/files/SlotFiles.h"
#include "tests/support/GameTest.h"

namespace RoleData {
class RoleInfo;
}

namespace ink {

/// A game test that prepares, enters and inspects save slots.
class SaveTest : public GameTest {
public:
    /// Creates the eight parts that every writer of the format writes, the empty ones too.
    static void AddEveryPart(RoleData::RoleInfo& record);

protected:
    /// An author in year two with two builds running, a letter waiting, a finished book, and a serial in mid-chapter.
    /// The files are written by hand, so they hold the format still.
    static SlotFiles SerialSlot();
    /// The same author with a draft, eight hours old, in place of the serial.
    static SlotFiles DraftSlot();
    /// The first two lines of a digest, for the record and the person file, as a digest may hold no more.
    static std::string DigestOfTwoLines(const std::string& digest);
    /// Replaces a text in one of the files; the text must be there.
    static void Edit(SlotFiles& files, const char* file, std::string_view from, std::string_view to);

    Path SlotFolder(int slot) const;
    /// Makes the folder hold exactly these files.
    static void Put(const Path& folder, const SlotFiles& files);
    static SlotFiles FilesIn(const Path& folder);
    /// Every folder and file below the folder, by relative path, and a link taken as itself, so that what one points
    /// to is never read: a link's bytes are "-> " and where it points, a folder's are "/".
    static std::map<std::string, std::string> EverythingAsItStands(const Path& folder);
    /// The files of a slot but its summary, which holds the time.
    SlotFiles GameIn(int slot) const;

    /// From the title screen, by taps.
    void EnterSlot(int slot);
    /// Opens the save window and saves into a slot, confirming if it is used. The window stays open.
    void SaveInto(int slot);
};

} // namespace ink
