/*
 * Answers questions about a novel website by its name and runs the window in which a draft gets
 * its title and its site. OnFirstFrame loads the table that both halves read, so it has to run
 * before either is used. Creat opens the window at the first site, ChangeNet moves through the
 * sites, and ShowSite draws the current one and stores its name in Net. CloseNet then turns the
 * draft into the serial and ends the window.
 */
#include "publishing/sites/BookNet.h"

#include "day/clock/Main.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/TextResource.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "progress/guide/Guide.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/notices/MessageText.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

// The field names are also the JSON keys of the resource, so renaming a field breaks the reading.
// A missing key throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BookNetIns, Name, Users, Num, Des, Pay, Words, Hot, Light, Quan, Jianyi, Param)

namespace {

struct RookBookNet {
    std::vector<BookNetIns> Booknet;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(RookBookNet, Booknet)
};

// The table holds its numbers as text, so a bad entry is noticed when it is first asked for, not
// on loading. It throws instead of giving 0, because 0 already stands for an unknown site.
template <class T> T Number(const std::string& text) {
    if (const std::optional<T> number = ParseNumber<T>(text))
        return *number;
    throw std::invalid_argument("a website has \"" + text + "\" in place of a number");
}

template <class T> T NumberOf(const BookNetIns* site, std::string BookNetIns::*member) {
    return site != nullptr ? Number<T>(site->*member) : 0;
}

} // namespace

void BookNet::Describe(TypeBuilder<BookNet>& type) { type.TemplatePath("UploadEvent", &BookNet::UploadEvent); }

void BookNet::OnFirstFrame() { Booknetslist = ReadTextResource<RookBookNet>("Booknet").Booknet; }

const BookNetIns* BookNet::Find(std::string_view name) const {
    const auto site = std::ranges::find(Booknetslist, name, &BookNetIns::Name);
    return site != Booknetslist.end() ? &*site : nullptr;
}

float BookNet::GetScoer(std::string_view name, float Natures) const {
    constexpr int lowestScore = 2;
    std::array<int, 6> bands{};
    if (const BookNetIns* site = Find(name))
        std::ranges::transform(site->Num, bands.begin(), Number<int>);
    std::size_t band = bands.size() - 1;
    // Searches from the top band down for the first one that Natures reaches; equality is enough.
    // With bands 0, 100, 200, 300, 400, 500 and Natures 250, it stops at band 2 and the score is
    // 4. Band 0 is never compared, which gives the lowest score of 2 and keeps the unsigned index
    // from wrapping.
    while (band > 0 && Natures < static_cast<float>(bands[band]))
        --band;
    const int score = lowestScore + static_cast<int>(band);
    Log::Info("基础得分:{}", score);
    return static_cast<float>(score);
}

int BookNet::HigestUser(std::string_view name) const {
    constexpr int readersPerTenThousandUsers = 1000;
    // Users counts in ten thousands, so "50" means 500,000 users and a limit of 50,000 readers,
    // one in ten.
    return SaturatingMultiply(NumberOf<int>(Find(name), &BookNetIns::Users), readersPerTenThousandUsers);
}

int BookNet::LightNeed(std::string_view name) const { return NumberOf<int>(Find(name), &BookNetIns::Light); }

double BookNet::Hotdes(std::string_view name) const { return NumberOf<double>(Find(name), &BookNetIns::Hot); }

double BookNet::Quna(std::string_view name) const { return NumberOf<double>(Find(name), &BookNetIns::Quan); }

int BookNet::Money(std::string_view name) const {
    const int pay = NumberOf<int>(Find(name), &BookNetIns::Pay);
    Log::Info("{}", pay);
    return pay;
}

float BookNet::GetNetParam(std::string_view name) const {
    const BookNetIns* site = Find(name);
    return site != nullptr ? CommonUtil::ToFloat(site->Param) : 0;
}

std::string BookNet::EmblemPath(int index) { return fmt::format("ICON/site/{}", index); }

void BookNet::Creat() {
    U_load = &UIUtil::InstantiateStretched(UploadEvent, *FindInScene("Event2"));
    Main::TimeFlow = false;
    // ShowSite reads both Num and U_load, so they are set before it is called.
    Num = 0;
    ShowSite();

    // The first book goes to the first site.
    const std::size_t finishedBooks = FinshBook::S->F_books.size();
    U_load->Find("lastPage")->SetActive(finishedBooks > 0);
    U_load->Find("nextPage")->SetActive(finishedBooks > 0);
    // This is more than a hint: CloseNet takes it as the title when nothing is typed. After three
    // finished books it reads "第4本小说".
    U_load->Find<Label>("Placeholder")->SetText(fmt::format("第{}本小说", finishedBooks + 1));
    Log::Info("{}", finishedBooks);
    Guide::S->GuideCharge(Guide::ChoosingSite);
}

void BookNet::ChangeNet(bool A) {
    // Going back adds siteCount - 1 instead of subtracting 1, which keeps the remainder from
    // turning negative: from 0 it gives 3 % 4 = 3, the last site.
    Num = (Num + (A ? 1 : siteCount - 1)) % siteCount;
    ShowSite();
}

std::string BookNet::TypedTitle() const { return U_load->Find<Label>("BookText")->Text(); }

void BookNet::CloseNet() {
    std::string title = TypedTitle();
    if (title.empty())
        title = U_load->Find<Label>("Placeholder")->Text();
    Main::TimeFlow = true;

    // A fresh book replaces whatever the slot held. CreatNewBook has to fill it before CreatUpload
    // draws the card from it.
    TheUpdateingBookItem& book = TheUpdatingBook::S->UpdatingBook.emplace();
    TheUpdatingBook::CreatNewBook(title, book);
    UploadingShow::S->CreatUpload(book);
    TheCreating::S->CreatType(false);
    MessageText::S->CreatMessage(fmt::format("《{}》已经在{}开始连载", title, Net));
    TheCreating::Drafting = false;
    Guide::S->GuideCharge(Guide::SerialStarted);
    AchievementManager::Instance().ChangeProcess(TaskType::UpLoadBookTimes);
    // The title and its placeholder live in the window, so it goes only after they have been read.
    U_load->Destroy();
}

void BookNet::ShowSite() {
    // Throws if the table holds fewer sites than siteCount lets Num reach.
    const BookNetIns& site = Booknetslist.at(static_cast<std::size_t>(Num));
    Net = site.Name;
    U_load->Find<Image>("Emblem")->SetPicture(EmblemPath(Num));
    U_load->Find<Label>("BookNetName")->SetText(site.Name);
    U_load->Find<Label>("Users")->SetText(site.Users + "W");
    U_load->Find<Label>("BookNetDes")->SetText(site.Des);
    U_load->Find<Label>("wordAndmoney")->SetText(site.Words + "字/章  " + site.Pay + "元/章");
    U_load->Find<Label>("jianyi")->SetText("建议四项写作能力达到" + site.Jianyi);
}

} // namespace ink
