/*
 * Runs the card that reveals a new book's first score. OnFrame steps through stepTexts about once
 * a second, and a press of the button takes the same step through CloseIt. The last step shows the
 * score plate. The next press copies the score to UploadingShow, destroys the card, sets the clock
 * running and opens a notice with the verdict.
 */
#include "publishing/events/E_Scoer.h"

#include <array>

#include "day/clock/Main.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "publishing/events/EventMake.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr std::array stepTexts{"正在阅读。",   "正在阅读。。",   "正在阅读。。。", "正在评分。",
                               "正在评分。。", "正在评分。。。", "评分出炉！"};
constexpr std::size_t lastStep = stepTexts.size() - 1;

} // namespace

// The rungs go from high to low and the first match wins, so 7.5 fails 9 and 8 and gets the text
// for 7. The lower two bounds are exclusive: exactly 4 falls to the text that advises giving up.
std::string FirstScoreVerdict(double score) {
    const std::string figure = FormatFixed(score, 1);
    if (score >= 9)
        return figure + "分！\n太棒了！已经是神作的潜质了！保持适当的投入！它一定能成为一个轰动全网的作品。";
    if (score >= 8)
        return figure +
               "分！\n很不错的评分呢，已经算是一个不错的作品了。如果持续投入，就会更上一层楼，获得更多的订阅！";
    if (score >= 7)
        return figure + "分。\n评分虽然比较一般。但是只要在后续更新投入不错的灵感，他一定能成为一个很好的作品！";
    if (score > 4)
        return figure + "分。\n唔，好像分数不是很好。但是只要积极投入，提高质量，应该还是可以拿到签约的。";
    if (score > 0)
        return figure + "分。额，以作者你现在的能力，应该很难在这个网站拿到签约。有时，放弃也是一种不错的打算。";
    return {};
}

void E_Scoer::Describe(TypeBuilder<E_Scoer>& type) {
    type.Link("ET", &E_Scoer::Now)
        .Link("S", &E_Scoer::a)
        .Link("ST", &E_Scoer::Scoer)
        .Operation("CloseIt", &E_Scoer::CloseIt)
        .Operation("Change", &E_Scoer::Change);
}

void E_Scoer::OnCreate() {
    Now->SetText(stepTexts[index]);
    a->SetActive(false);
}

void E_Scoer::OnFrame() {
    constexpr float ticksPerSecond = 10;
    time += frameTime * ticksPerSecond;
    // The timer counts tenths of a second and restarts from 0, so what runs over the second is
    // dropped.
    if (time > ticksPerSecond) {
        time = 0;
        Change();
    }
}

void E_Scoer::Change() {
    // Keeps ++index inside stepTexts. OnFrame goes on calling this after the last step, so the
    // score is also written and the plate scaled just once.
    if (index == lastStep)
        return;
    Now->SetText(stepTexts[++index]);
    if (index == lastStep) {
        Scoer->SetText(FormatFixed(TheUpdatingBook::CurrentBook().GoalScoer, 1));
        a->SetActive(true);
        UIUtil::PanelScale(*a);
    }
}

void E_Scoer::CloseIt() {
    if (index < lastStep) {
        Change();
        return;
    }
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    UploadingShow::S->BookScore->SetText(FormatFixed(book.GoalScoer, 1));
    GetNode().Destroy();
    Main::TimeFlow = true;
    EventMake::S->CreatTongzhi({"《" + book.Name + "》的首个评分终于出来了！", FirstScoreVerdict(book.GoalScoer)});
}

} // namespace ink
