/*
 * Takes the presses made while a book is created, drafted, uploaded and later looked at among the
 * finished works. Most operations click and then make one call into the singleton that owns the
 * step. Creat and Upload first test a limit and answer with a notice when it is not met; otherwise
 * they hand over to Old::Event. Windows are closed either from the pressed button or by their name
 * in the scene.
 */
#include "day/author/Role.h"
#include "framework/confirm/Event.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/notices/Tongzhi.h"
#include "publishing/sites/BookNet.h"
#include "publishing/sites/NetMessage.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"

namespace ink {

void CloseCreat::DescribeDrafting(TypeBuilder<CloseCreat>& type) {
    // Templates find an operation by its string, so a method may be renamed here, but its string
    // has to stay as the templates spell it.
    type.Operation("Creat", &CloseCreat::Creat)
        .Operation("ChangeBookType", &CloseCreat::ChangeBookType)
        .Operation("CloseCreatBook", &CloseCreat::CloseCreatBook)
        .Operation("Creatinfo", &CloseCreat::Creatinfo)
        .Operation("ButtomCreatinfo", &CloseCreat::ButtomCreatinfo)
        .Operation("Drafting", &CloseCreat::Drafting)
        .Operation("Upload", &CloseCreat::Upload)
        .Operation("NextBookNet", &CloseCreat::NextBookNet)
        .Operation("LastBookNet", &CloseCreat::LastBookNet)
        .Operation("CloseNet", &CloseCreat::CloseNet)
        .Operation("CreatNetList", &CloseCreat::CreatNetList)
        .Operation("CloseNetList", &CloseCreat::CloseNetList)
        .Operation("Next", &CloseCreat::Next)
        .Operation("Last", &CloseCreat::Last)
        .Operation("CreatFinshedBook", &CloseCreat::CreatFinshedBook)
        .Operation("CloseFinshedBook", &CloseCreat::CloseFinshedBook)
        .Operation("NextShow", &CloseCreat::NextShow)
        .Operation("LastShow", &CloseCreat::LastShow)
        .Operation("CloseScoer", &CloseCreat::CloseScoer);
}

void CloseCreat::Creat() {
    AuditionManage::PlayClick();
    // Having exactly draftCost is enough. The notice spells out 50 by itself, so a change of
    // draftCost needs a change of that text too. This is only a test; nothing is deducted here.
    if (Role::Light >= CreatBook::draftCost)
        Old::Event::S->CreatDraft(true);
    else
        Tongzhi::S->CreatTongzhi("需要50灵感！");
}

void CloseCreat::ChangeBookType() {
    AuditionManage::PlayClick();
    Bookmanerge::S->ChangeBookType(0);
}

void CloseCreat::CloseCreatBook(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "CreatNew(Clone)");
}

void CloseCreat::Creatinfo() {
    AuditionManage::PlayClick();
    TheCreating::S->CreatingInfo();
}

void CloseCreat::Drafting() {
    AuditionManage::PlayClick();
    TheCreating::S->Draft();
}

void CloseCreat::Upload() {
    AuditionManage::PlayClick();
    constexpr int longestTitle = 8;
    // The length counts UTF-16 units: a title of eight common Chinese characters passes and one of
    // nine is refused, while a character outside the basic plane counts as two. An empty title
    // passes this test.
    if (Utf16Length(BookNet::S->TypedTitle()) > longestTitle)
        Tongzhi::S->CreatTongzhi("小说名字太长\n请重新输入");
    else
        Old::Event::S->Upload();
}

void CloseCreat::NextBookNet() {
    AuditionManage::PlayClick();
    // The flag gives the direction: true steps forward, and LastBookNet passes false to step back.
    BookNet::S->ChangeNet(true);
}

void CloseCreat::LastBookNet() {
    AuditionManage::PlayClick();
    BookNet::S->ChangeNet(false);
}

void CloseCreat::CloseNet(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "UploadEvent(Clone)");
}

void CloseCreat::CreatNetList() {
    AuditionManage::PlayClick();
    NetMessage::S->Creat();
}

void CloseCreat::CloseNetList() {
    AuditionManage::PlayClick();
    // No pressed button is passed in, so the list is looked up by name in the scene and not among
    // a button's ancestors. The name has to match the template's, with the suffix that instances
    // carry.
    DestroyInScene("Netlist(Clone)");
}

void CloseCreat::Next() {
    AuditionManage::PlayClick();
    NetMessage::S->Next();
}

void CloseCreat::Last() {
    AuditionManage::PlayClick();
    NetMessage::S->Last();
}

void CloseCreat::CreatFinshedBook() {
    AuditionManage::PlayClick();
    FinshBook::S->Creat();
}

void CloseCreat::CloseFinshedBook(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "FinishBook(Clone)");
}

void CloseCreat::NextShow() { FinshBook::S->NextShow(); }

void CloseCreat::LastShow() { FinshBook::S->LastShow(); }

void CloseCreat::CloseScoer() {
    AuditionManage::PlayClick();
    DestroyInScene("ScoerList(Clone)");
}

} // namespace ink
