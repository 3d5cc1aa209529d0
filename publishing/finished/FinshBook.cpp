/*
 * Keeps the list of finished books, shows it page by page and passes high scores to the device's
 * preferences. SetFinsh adds a record, SaveFinsh and LoadFinshList move the list to and from
 * FinshPath, and Creat opens the viewer that Turn and Show then work on. The scores are a separate
 * matter: HighScoreTable does the work on their text, and this class only reads and stores it.
 */
#include "publishing/finished/FinshBook.h"

#include "day/author/Role.h"
#include "framework/confirm/Event.h"
#include "framework/panels/PanelMgr.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/Tongzhi.h"
#include "writing/catalogue/BookCover.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace ink {

void FinshBook::Describe(TypeBuilder<FinshBook>& type) { type.TemplatePath("Finshed", &FinshBook::Finshed); }

// Takes a snapshot that no longer depends on the running book. Readers, words and score are stored
// as finished text, so the viewer prints them as they were at this moment.
void FinshBook::SetFinsh(const TheUpdateingBookItem& upload) {
    F_books.push_back({
        .Name = upload.Name,
        .Net = upload.Net,
        .Money = upload.Shourus[TheUpdateingBookItem::TotalIncome],
        .Dingyue = FormatFixed(upload.Users, 0),
        .Zishu = Old::Event::NumShow(std::int64_t{upload.Chapter} * WordsPerChapter(upload.Net)),
        .Chuban = upload.Shourus[TheUpdateingBookItem::CopiesSold],
        .Piaofang = upload.Shourus[TheUpdateingBookItem::BoxOffice],
        .Award = upload.Jiang,
        .Scoer = upload.Getscoer == 1 ? FormatFixed(upload.GoalScoer, 1) : "无评分",
        .Type = upload.Typetext,
        .Theme = upload.Themetext,
        .Qianyue = static_cast<int>(upload.Sign1),
        .Shangjia = static_cast<int>(upload.Sign2),
    });
}

void FinshBook::SaveFinsh() const { TheDevice().files->Replace(FinshPath, FinishedBooksToJson(F_books)); }

// A missing file leaves the list as it is. The books are appended only after the entire text has
// parsed, so a failure adds none of them.
void FinshBook::LoadFinshList() {
    Files& files = *TheDevice().files;
    if (!files.Exists(FinshPath))
        return;
    const std::optional<std::vector<FinshedBooks>> books =
        ParseFinishedBooks(files.ReadOwnFileUpTo(FinshPath, largestFinishedBooks));
    if (!books)
        throw FileError(FinshPath.string() + " is no list of finished books");
    F_books.insert(F_books.end(), books->begin(), books->end());
}

void FinshBook::Creat() {
    // The newest book is the last one. For an empty list this gives -1, and the return below keeps
    // that from reaching Show.
    ShowNum = static_cast<int>(F_books.size()) - 1;
    if (F_books.empty()) {
        Tongzhi::S->CreatTongzhi("没有完成的作品");
        return;
    }
    viewer_ = &UIUtil::InstantiateStretched(Finshed, *PanelMgr::Instance->GetPanelParent());
    Show();
}

void FinshBook::Turn(int pages) {
    const int count = static_cast<int>(F_books.size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0)
        return;
    // The remainder of a negative number is negative in C++, so count is added first. With 3
    // books, a step back from the first gives (0 - 1 + 3) % 3 = 2, the last. This holds for steps
    // back of up to count pages.
    ShowNum = (ShowNum + pages + count) % count;
    Show();
}

// Needs the viewer that Creat opens and a ShowNum inside the list; at() throws on any other index.
void FinshBook::Show() {
    const FinshedBooks& book = F_books.at(static_cast<std::size_t>(ShowNum));
    const auto write = [this](const char* label, const std::string& text) {
        viewer_->Find<Label>(label)->SetText(text);
    };
    const auto count = Old::Event::NumShow;
    write("Booklist/Name", book.Name);
    write("BooklistNet", book.Net);
    write("BooklistPiaoZS", count(book.Money) + "元");
    write("BooklistD", "订阅:" + book.Dingyue);
    write("BooklistWords", "共" + book.Zishu + "字");
    // A count of 0 is shown as never published, and a box office of 0 in the next line as never
    // screened.
    write("BooklistPs", book.Chuban != 0 ? count(book.Chuban) + "册" : "未出版");
    write("BooklistPiaoS", book.Piaofang != 0 ? count(book.Piaofang) + "元" : "未上映");
    write("BooklistRank", "获奖" + count(book.Award) + "次");
    write("BooklistScore", book.Scoer);
    write("BooklistTypeTheme", book.Type + '/' + book.Theme);
    write("Page", fmt::format("{} / {}", ShowNum + 1, F_books.size()));

    // The records keep both contract states as plain numbers, so the enum value is converted for
    // the comparison.
    constexpr int signedState = static_cast<int>(ContractState::Signed);
    viewer_->Find<BookCover>("BooklistType")->Show(book.Type, book.Theme);
    viewer_->Find("BooklistType/BooklistZ")->SetActive(book.Qianyue == signedState);
    viewer_->Find("BooklistType/BooklistS")->SetActive(book.Shangjia == signedState);
}

void FinshBook::CreatEE() {
    EventMake::S->CreatTongzhi({"五年时间已经过去了，让我们去看看你取得的成果。"}, BookEventIndex::Summary);
}

// The preference is written only if the merge changed the text, for instance not when a known
// author comes with a lower score.
void FinshBook::SaveScoer(const HigestScoer& A) {
    Log::Info("保存分数");
    Preferences& preferences = *TheDevice().preferences;
    const std::string table = preferences.GetText(HighScoreTable::preferenceKey);
    if (std::string merged = HighScoreTable::Merge(table, A); merged != table)
        preferences.SetText(HighScoreTable::preferenceKey, std::move(merged));
}

void FinshBook::SaveRunningScore() {
    // From the last age on, saves enter nothing. The final score comes from E_Tv::OnFirstFrame,
    // which calls SaveScoer itself.
    if (Role::S->Age < Role::lastAge)
        SaveScoer({Role::Name, TruncateToInt(Role::Fans)});
}

// No stored table and an empty one are different results: HighestScoer::Creat opens no window for
// the first, but shows its "NoScores" node for the second.
std::optional<std::vector<HigestScoer>> FinshBook::SList() {
    const Preferences& preferences = *TheDevice().preferences;
    if (!preferences.Has(HighScoreTable::preferenceKey)) {
        Tongzhi::S->CreatTongzhi("没有最高分");
        return std::nullopt;
    }
    return HighScoreTable::Parse(preferences.GetText(HighScoreTable::preferenceKey));
}

} // namespace ink
