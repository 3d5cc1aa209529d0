#include "save/slots/ArchiveMgr.h"

#include "day/title/MainMenuPanel.h"
#include "framework/common/Arguments.h"
#include "framework/common/PathConstant.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventMgr.h"
#include "platform/device/Device.h"
#include "platform/device/FolderLock.h"
#include "platform/device/LargestFiles.h"
#include "platform/scene/Guarded.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/notices/Tongzhi.h"
#include "save/files/SavedValue.h"
#include "save/files/SavesManage.h"
#include "save/record/RoleDataModel.h"
#include "save/restore/SlotReader.h"
#include "save/slots/ArchiveOpPanel.h"
#include "save/slots/ArchivePanel.h"
#include "save/slots/SlotStore.h"

namespace ink {
namespace {

bool IsSlot(int number) { return number >= 0 && number < ArchiveMgr::slotCount; }

/// Renames the summary beside itself, under a name that no earlier copy has.
void SetAsideSummary(const Path& folder) {
    const Path copy = TheDevice().files->SetAside(folder / SlotFile::summary, SlotFile::damaged);
    Log::Warning("the summary is set aside as {}", copy.string());
}

/// The summary, or nothing when there is none or it cannot be used. One that no writer of the format could have made
/// is set aside.
std::optional<ArchiveMsg> ReadSummary(const Path& folder) {
    const Path file = folder / SlotFile::summary;
    if (!TheDevice().files->Exists(file))
        return std::nullopt;
    try {
        return ArchiveMsg::FromJson(TheDevice().files->ReadOwnFileUpTo(file, largestSummary));
    } catch (const DamagedSave& damage) {
        Log::Warning("该存档出错: {}", damage.what());
    } catch (const FileError& failure) {
        Log::Warning("该存档出错: {}", failure.what());
        // What cannot be read may be sound, and readable again at the next start; it stays where it is. What is larger
        // than any summary is not.
        if (failure.Code() != std::errc::file_too_large)
            return std::nullopt;
    }
    Guarded([&] { SetAsideSummary(folder); });
    return std::nullopt;
}

/// What the slot list shows. A slot whose summary cannot be used is shown as damaged while its game is there: as an
/// empty one it would be saved into without a question. So is one that cannot be looked at for any other reason.
std::optional<ArchiveMsg> ListSlot(int slot) {
    const Path folder = PathConstant::SlotFolder(slot);
    try {
        if (std::optional<ArchiveMsg> summary = ReadSummary(folder))
            return summary;
        if (!TheDevice().files->Exists(folder / SlotFile::person))
            return std::nullopt;
    } catch (const std::exception& failure) {
        Log::Error("slot {} cannot be listed: {}", slot, failure.what());
    }
    return ArchiveMsg::Damaged(slot);
}

/// Tells the player what to mend. A disk that fails for any other reason is most likely full or worn.
const char* SaveFailureText(const std::exception& failure) {
    // The game's own check has refused what it would write, before the disk was touched.
    if (dynamic_cast<const DamagedSave*>(&failure) != nullptr)
        return "存档失败，当前进度无法存为可载入的存档，原存档未改动";
    if (dynamic_cast<const FolderReplaced*>(&failure) != nullptr)
        return "存档失败，存档文件夹在游戏运行时被换掉了";
    if (dynamic_cast<const FolderInUse*>(&failure) != nullptr)
        return "存档失败，另一个游戏正在使用存档";
    // A link, or a file where a folder belongs: the game wrote none of them, and does not write through them.
    if (dynamic_cast<const ForeignEntry*>(&failure) != nullptr)
        return "存档失败，存档文件夹里有游戏没有写过的文件";
    const auto* fileError = dynamic_cast<const FileError*>(&failure);
    const std::error_code code = fileError != nullptr ? fileError->Code() : std::error_code();
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system)
        return "存档失败，请检查存档文件夹的权限";
    return "存档失败，请检查存储空间";
}

ArchiveMsg WriteSlot(int slot) {
    const SaveList game = SavesManage::MakeSaves();
    ArchiveMsg summary = ArchiveMsg::Now(slot, game.rolesaves.Name, game.rolesaves.Money);
    SlotFiles files = game.ToFiles();
    files[SlotFile::summary] = summary.ToJson();
    // Should a fault ever bring the game into a state that a load would refuse, the last good save must survive it.
    ReadSlot(files, game);
    SlotStore(slot).Replace(files);
    Log::Info("保存RoleInfo成功");
    return summary;
}

} // namespace

void ArchiveMgr::OnFirstFrame() {
    EventMgr::Instance->AddOneEvent(deleteEvent, [](const std::any& arg) { Instance->DeletArchiveEvent(arg); });
    EventMgr::Instance->AddOneEvent(overwriteEvent, [](const std::any& arg) { Instance->RecaverSaveEvent(arg); });
    CheckDic();
    CheckOldArchive();
    LoadArchiveMsg();
    FocusArchive(automaticSlot);
    MainMenuPanel::Instance->InitBtnPos();
}

bool ArchiveMgr::SaveArchive(int archiveNum) {
    // Before an author stands, and after a bankruptcy, there is no game that could take the place of a saved one.
    if (!IsSlot(archiveNum) || !RoleDataModel::Instance().InitOk)
        return false;
    FocusArchive(archiveNum);
    try {
        allArchiveMsgs.at(static_cast<std::size_t>(archiveNum)) = WriteSlot(archiveNum);
    } catch (const std::exception& failure) {
        Log::Error("slot {} was not saved: {}", archiveNum, failure.what());
        Tongzhi::S->CreateSlowMoveTongzhi(SaveFailureText(failure));
        return false;
    }
    Guarded(FinshBook::SaveRunningScore);
    UpdateArchiveMsg();
    return true;
}

void ArchiveMgr::CheckpointSave(CheckpointOrder order) {
    const bool openFirst = order == CheckpointOrder::OpenFirst;
    SaveArchive(openFirst ? OpenArchiveNum : automaticSlot);
    SaveArchive(openFirst ? automaticSlot : OpenArchiveNum);
}

void ArchiveMgr::QuitAndSave() {
    if (!SaveArchive(normalArhiveNum))
        return;
    CloseCreat::Back();
    Log::Info("退出");
}

bool ArchiveMgr::EnterArchive(int archiveNum) {
    FocusArchive(archiveNum);
    if (!IsSlot(archiveNum) || !CloseCreat::Continue())
        return false;
    SetOpenArchiveNum(archiveNum);
    Guarded([archiveNum] { EventCenter::Call(EventDef::InitRole, archiveNum); });
    if (!RoleDataModel::Instance().InitOk) {
        // The record was sound a moment ago, so the disk has failed. Half a game is not played on.
        CloseCreat::Back();
        return false;
    }
    Log::Info("载入存档{}", archiveNum);
    return true;
}

void ArchiveMgr::FocusArchive(int archiveNum) {
    if (IsSlot(archiveNum))
        focusedArchive_ = archiveNum;
    else
        Log::Warning("未知档案");
}

void ArchiveMgr::DeltArchive(int archiveNum) {
    if (!IsSlot(archiveNum)) {
        Log::Warning("不能删除的存档");
        return;
    }
    Guarded([&] {
        SlotStore(archiveNum).Delete();
        allArchiveMsgs.at(static_cast<std::size_t>(archiveNum)).reset();
    });
}

void ArchiveMgr::CreateOneArchive(int archiveNum) {
    if (IsSlot(archiveNum))
        Guarded([archiveNum] { SlotStore(archiveNum).Settle(); });
    else
        Log::Warning("未知档案");
}

void ArchiveMgr::CheckDic() {
    for (int slot = 0; slot < slotCount; ++slot)
        CreateOneArchive(slot);
}

void ArchiveMgr::LoadArchiveMsg() { UpdateArchiveMsg(); }

void ArchiveMgr::UpdateArchiveMsg() {
    for (int slot = 0; slot < slotCount; ++slot)
        allArchiveMsgs.at(static_cast<std::size_t>(slot)) = ListSlot(slot);
}

void ArchiveMgr::DeletArchiveEvent(const std::any& arg) {
    const int* slot = Argument<int>(arg, deleteEvent);
    if (slot == nullptr)
        return;
    DeltArchive(*slot);
    UpdateArchiveMsg();
    RefreshWindows();
}

void ArchiveMgr::RecaverSaveEvent(const std::any& arg) {
    const int* slot = Argument<int>(arg, overwriteEvent);
    if (slot == nullptr)
        return;
    normalArhiveNum = *slot;
    SaveArchive(normalArhiveNum);
    RefreshWindows();
}

void ArchiveMgr::RefreshWindows() {
    if (ArchivePanel::Instance && ArchivePanel::Instance->IsActive())
        ArchivePanel::Instance->UpdateArchive();
    if (ArchiveOpPanel::Instance && ArchiveOpPanel::Instance->IsActive())
        ArchiveOpPanel::Instance->Close();
}

} // namespace ink
