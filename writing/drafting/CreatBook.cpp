#include "writing/drafting/CreatBook.h"

#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "progress/guide/Guide.h"
#include "publishing/serialhud/ShouruList.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr int firstThemes = 5;

const TemplateName newBookWindow{"CreatNew"};

// There is one book at a time, so the result is the new-book window only when nothing is under way.
Handle<Node> OpenWindowOrCurrentWork(const TemplateName& window) {
    if (TheCreating::Drafting) {
        TheCreating::S->ChargeMenu();
        return nullptr;
    }
    if (TheUpdatingBook::Uploading) {
        ShouruList::S->CreatList();
        return nullptr;
    }
    Node& opened = UIUtil::InstantiateStretched(window, *FindInScene("Event2"));
    if (Bookmanerge::S->BookThemeList.empty())
        Bookmanerge::S->MakePre(firstThemes);
    Bookmanerge::S->MakeList();
    Guide::S->GuideCharge(Guide::NewBook);
    return &opened;
}

} // namespace

void CreatBook::Describe(TypeBuilder<CreatBook>& type) {
    type.TemplatePath("PreCreat", &CreatBook::PreCreat)
        .Operation("Booking", &CreatBook::Booking)
        .Operation("DestortCre", &CreatBook::DestortCre);
}

void CreatBook::OpenForWriting() {
    if (const Handle<Node> window = OpenWindowOrCurrentWork(newBookWindow))
        UIUtil::PanelScale(*window->Find("content"));
}

void CreatBook::Booking() { window_ = OpenWindowOrCurrentWork(PreCreat); }

void CreatBook::DestortCre() {
    if (window_)
        window_->Destroy();
}

} // namespace ink
