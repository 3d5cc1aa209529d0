// The server's time, and the income that finished books earn by it.

#include <algorithm>

#include "RoleInfo.pb.h"
#include "app/Settings.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/offline/OfflineRules.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "publishing/offline/OfflineDingYueAlert.h"
#include "publishing/sites/BookNet.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

using OfflineRules::MinutesBetween;
using RoleData::FinishBookData;

constexpr float timeoutSeconds = 3;
// Below zero, so that the test for a positive time covers both a failed request and an answer
// without a time, which parses to 0.
constexpr std::int64_t noTime = -1;

// Takes the callback by value because the routine outlives the call that started it. The callback
// runs at most once, and it also runs on failure, with a time that is not positive.
Routine AskServerTime(std::function<void(std::int64_t)> callBack) {
    // Remembered so that a request made before there is an author still gets its answer; only the
    // loss of an author during the wait drops it.
    const bool hadAuthor = RoleDataModel::Instance().RoleInfo != nullptr;
    const Http::Pending reply = TheDevice().http->Get(Settings::Current().server + "/timestamp.php", timeoutSeconds);
    // Waits at least one frame, so the callback does not run inside the caller's own call.
    do
        co_await NextFrame();
    while (!reply->done);

    // The answer can come in the last frame of a game that has been left, when the record is already gone.
    if (hadAuthor && !RoleDataModel::Instance().RoleInfo)
        co_return;
    const bool hasText = reply->Succeeded() && !reply->body.empty();
    const std::int64_t now = hasText ? OfflineRules::ParseServerTime(reply->body) : noTime;
    if (now <= 0)
        PanelMgr::Instance->OpenFloatWindow("获取服务器时间出错！");
    callBack(now);
}

// Refers to the saved record itself, so the times that Collect sets are changes to the save.
auto& FinishedBooks() { return *RoleDataModel::Instance().GetBookData().mutable_finishbookdatalist(); }

double BaseOf(const FinishBookData& book) {
    return OfflineRules::Base(book.user(), BookNet::S->Money(book.net()), book.lastdingyueearn());
}

// Gives 0 when `now` is not later than the last collection, which includes a failed request.
std::int64_t MinutesUncollected(const FinishBookData& book, std::int64_t now) {
    return MinutesBetween(book.lastgetofflinedingyuemoneytime(), now);
}

std::int64_t BookcaseCap() {
    // The starting bookcase asks for level -1. If the table has no matching row, the cap is 0 and
    // nothing can be collected.
    const auto* bookcase = DataTable::FindFurnitureByNameAndLevel("Bookcase", HouseManage::S->GetBookCaseLevel());
    return bookcase != nullptr ? CommonUtil::ToInt64(bookcase->buff) : 0;
}

/// What waits for collection at `now`, by one of the rules' ways of rounding.
std::int64_t CappedTotal(std::int64_t now, std::int64_t (*amount)(double base, std::int64_t minutes)) {
    std::int64_t total = 0;
    for (const FinishBookData& book : FinishedBooks())
        total = SaturatingAdd(total, amount(BaseOf(book), MinutesUncollected(book, now)));
    // The cap holds for the sum, not for each book: books with 300 and 400 under a cap of 500 give
    // 500.
    return std::min(total, BookcaseCap());
}

void Collect(std::int64_t now) {
    // The total must be taken before the loop below moves every book's time to `now`, after which
    // no minutes would be left to pay.
    const std::int64_t total = CappedTotal(now, OfflineRules::Collected);
    // The times move even when the cap cut the total or the total is 0, so income above the cap is
    // not kept for later.
    for (FinishBookData& book : FinishedBooks())
        book.set_lastgetofflinedingyuemoneytime(now);
    if (total > 0)
        ItemManager::Instance().GetItem(SettingIdConstant::moneyId, static_cast<std::uint64_t>(total));
}

} // namespace

void RoleManager::GetServiceTimeStamp(std::function<void(std::int64_t)> callBack) {
    Main::S->StartRoutine(AskServerTime(std::move(callBack)));
}

void RoleManager::GetMinuteFromServiceTime(std::function<void(std::int64_t)> callBack, std::int64_t start) {
    GetServiceTimeStamp([callBack = std::move(callBack), start](std::int64_t now) {
        // Without a later time the callback is not called at all, so a caller must not wait for
        // it.
        if (now > start)
            callBack(MinutesBetween(start, now));
    });
}

void RoleManager::GetMinuteListFromServiceTime(std::function<void(const std::vector<OfflineDingYueData>&)> callBack,
                                               std::vector<std::int64_t> startList) {
    GetServiceTimeStamp([callBack = std::move(callBack), startList = std::move(startList)](std::int64_t now) {
        std::vector<OfflineDingYueData> spans;
        // The results keep the order of the start times. After a failed request they still arrive,
        // with 0 minutes and a time that is not positive.
        for (const std::int64_t start : startList)
            spans.push_back({.minute = MinutesBetween(start, now), .nowTimeStamp = now});
        callBack(spans);
    });
}

void RoleManager::CalcOfflineTotalDingYueMoney(std::function<void(std::int64_t)> callBack,
                                               const FinishBookData& finishedBook) {
    // The base is worked out now and copied into the callback, because the book reference may no
    // longer be valid when the answer comes.
    const auto report = [callBack = std::move(callBack), base = BaseOf(finishedBook)](std::int64_t minutes) {
        callBack(OfflineRules::Earned(base, minutes));
    };
    GetMinuteFromServiceTime(report, finishedBook.finishtime());
}

void RoleManager::CalcOfflineDingYueMoneyAllBookFromLastGet(std::function<void(const OfflineDingYueData&)> callBack) {
    GetServiceTimeStamp([callBack = std::move(callBack)](std::int64_t now) {
        // The sum covers all books, but the minutes are those of the first book alone. Collect
        // gives all books the same time, though a book finished since may differ.
        callBack({.totalEarn = CappedTotal(now, OfflineRules::Estimated),
                  .minute = FinishedBooks().empty() ? 0 : MinutesUncollected(FinishedBooks()[0], now),
                  .nowTimeStamp = now});
    });
}

// Works from a span in seconds without asking the server, and without the bookcase's cap: 150
// seconds count as 2 minutes.
std::int64_t RoleManager::GetOfflineDingYueMoneyByTime(float time) const {
    const std::int64_t minutes = MinutesBetween(0, TruncateToInt64(time));
    std::int64_t total = 0;
    for (const FinishBookData& book : FinishedBooks())
        total = SaturatingAdd(total, OfflineRules::Earned(BaseOf(book), minutes));
    return total;
}

// The books' times are read when the answer comes, so two requests in flight cannot pay for the same minutes.
void RoleManager::GetAllDingYueOffLineAward(std::function<void(bool)> callBack) {
    GetServiceTimeStamp([callBack = std::move(callBack)](std::int64_t now) {
        const bool answered = now > 0;
        // On failure the books' times stay as they are, so the same minutes can be collected at a
        // later try.
        if (answered)
            Collect(now);
        callBack(answered);
    });
}

void RoleManager::InitOfflineAlert() {
    // An alert that is already on the screen is used again, so repeated calls do not stack up
    // badges.
    Handle<OfflineDingYueAlert> alert = OfflineDingYueAlert::Shown();
    if (!alert)
        alert =
            ObjectPoolManager::Instance()
                .GetObjcectFromPool(ObjectPoolSingle::OfflineDingYueAlert, PathConstant::tpl_OfflineDingYueAlert, true)
                ->Get<OfflineDingYueAlert>();
    Node& badge = alert->GetNode();
    badge.SetParent(*FindInScene("OfflineIncome"));
    // The bookcase anchor is in the scene only while the room is drawn; without it the badge is
    // not moved.
    if (const Handle<Node> bookcase = FindInScene("Bookcase"))
        badge.SetWorldPosition(bookcase->WorldPosition() + Vec2{0, 1});
    alert->Init();
}

} // namespace ink
