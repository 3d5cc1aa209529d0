#pragma once

#include <any>
#include <array>
#include <optional>

#include "platform/device/Files.h"
#include "platform/scene/Component.h"
#include "save/slots/ArchiveMsg.h"

namespace ink {

/// Which of a checkpoint's two slots is written first.
enum class CheckpointOrder { AutomaticFirst, OpenFirst };

/// Keeps the six save slots, of which slot 0 is the automatic one. It is the only way to save a game, and a slot is
/// always replaced as a whole: no other class writes a file of a slot.
class ArchiveMgr : public Component {
public:
    static constexpr int slotCount = 6;
    static constexpr int automaticSlot = 0;
    /// The names under which EventMgr knows the two confirmed actions.
    static constexpr const char* deleteEvent = "DeletArchiveEvent";
    static constexpr const char* overwriteEvent = "RecaverSaveEvent";
    static inline Handle<ArchiveMgr> Instance;

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    /// Whether the game is now safe in that slot. A failure is shown to the player and never thrown.
    bool SaveArchive(int archiveNum);
    bool AutoSave() { return SaveArchive(automaticSlot); }
    /// Saves the open slot and the automatic one, after a key action.
    void CheckpointSave(CheckpointOrder order);
    /// Stays in the game when the save fails.
    void QuitAndSave();

    /// Continues the game of a slot from the title screen. A slot that cannot be used is refused with a message, and
    /// nothing changes.
    bool EnterArchive(int archiveNum);
    /// Chooses the slot that StartNew::LoadSaves restores.
    void FocusArchive(int archiveNum);
    int FocusedArchive() const { return focusedArchive_; }

    void DeltArchive(int archiveNum);
    static void CreateOneArchive(int archiveNum);
    /// Creates the folders that are missing, and clears up after saves that were interrupted.
    static void CheckDic();
    /// Moves the saves of the legacy layout into the slots, and keeps in them every file whose place they take.
    static void CheckOldArchive();
    /// Does nothing when the source is missing.
    static void FileCopy(const Path& sourceName, const Path& destName);
    /// Reads the summaries. One that is damaged is set aside beside itself, and its slot shows as damaged while the
    /// slot holds a game.
    void LoadArchiveMsg();
    void UpdateArchiveMsg();

    /// What the confirmations of the slot window call, with the slot's number.
    void DeletArchiveEvent(const std::any& arg);
    void RecaverSaveEvent(const std::any& arg);

    /// The slot that this game was loaded from; 0 for a new game.
    int openArchiveNum() const { return OpenArchiveNum; }
    void SetOpenArchiveNum(int archiveNum) { OpenArchiveNum = normalArhiveNum = archiveNum; }

    /// The slot that save-and-quit writes: the one last loaded, or last chosen in the save window.
    int normalArhiveNum = 0;
    /// Nothing for an empty slot; a damaged summary for a slot whose own could not be read.
    std::array<std::optional<ArchiveMsg>, slotCount> allArchiveMsgs;

private:
    static void RefreshWindows();

    int OpenArchiveNum = 0;
    int focusedArchive_ = 0;
};

} // namespace ink
