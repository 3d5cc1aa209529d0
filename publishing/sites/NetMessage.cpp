/*
 * Shows one novel website at a time from the table that BookNet has loaded, so that table must be
 * there before Creat runs. Creat starts at the first site, and Turn moves the position and has
 * IntList redraw the same window.
 */
#include "publishing/sites/NetMessage.h"

#include "framework/panels/PanelMgr.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "publishing/sites/BookNet.h"

namespace ink {

void NetMessage::Describe(TypeBuilder<NetMessage>& type) { type.TemplatePath("Nets", &NetMessage::Nets); }

void NetMessage::Creat() {
    level = 0;
    window_ = &UIUtil::InstantiateStretched(Nets, *PanelMgr::Instance->GetPanelParent());
    UIUtil::PanelScale(*window_->Find("netMessage"));
    IntList();
}

void NetMessage::Turn(int pages) {
    // Adding siteCount first keeps a step back from turning negative: from 0, (0 - 1 + 4) % 4
    // gives 3, the last site.
    level = (level + pages + BookNet::siteCount) % BookNet::siteCount;
    IntList();
}

void NetMessage::IntList() {
    const BookNetIns& site = BookNet::S->Booknetslist.at(static_cast<std::size_t>(level));
    window_->Find<Image>("Emblem")->SetPicture(BookNet::EmblemPath(level));
    window_->Find<Label>("netName")->SetText(site.Name);
    window_->Find<Label>("netDscript")->SetText(site.Des);
    window_->Find<Label>("netWords")->SetText(site.Words + "字/章");
    window_->Find<Label>("Pay")->SetText(site.Pay + "元/章");
    window_->Find<Label>("Users")->SetText("用户：" + site.Users + "万");
}

} // namespace ink
