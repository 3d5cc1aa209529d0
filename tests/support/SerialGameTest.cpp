/*
 * Plays the writing of a book from draft to last chapter through the game's own buttons. Every
 * longer wait goes through PlayOn, which clears event cards and notices before it looks at its
 * condition, so the next tap finds nothing in the way. StartSerial chains drafting and uploading;
 * WriteChapter then needs an uploaded book, and FinishBook repeats it to the end. Progress is read
 * from the game's state, not counted here.
 */
#include "tests/support/SerialGameTest.h"

#include "day/author/Role.h"
#include "platform/ui/Label.h"
#include "writing/drafting/TheCreating.h"

namespace ink {
namespace {

// Both must hold: a resting author with 29 energy is not ready, one with 30 is.
bool IsRested() {
    constexpr int enoughEnergy = 30;
    return Role::S->NowMod.type == RoleType::Rest && Role::Enegy() >= enoughEnergy;
}

bool IsInterrupted() { return FindInScene("Events")->ChildCount() + FindInScene("Tongzhis")->ChildCount() > 0; }

} // namespace

void SerialGameTest::StartSerial(const std::string& title) {
    DraftBook();
    UploadBook(title);
    if (IsShown("btn_closeStrategy"))
        Tap("btn_closeStrategy");
}

void SerialGameTest::BeginDraft() {
    Tap("btn_createNew");
    ReadNotices();
    Frames(framesPerSecond / 2);
    Tap("btn_createBook");
    Tap("CloseAdd");
}

void SerialGameTest::DraftBook() {
    // Tested before each round of work, so a draft that is already complete gets no further tap.
    const auto isDone = [] { return TheCreating::S->PPS == TheCreating::S->finishPPS; };
    if (!TheCreating::Drafting)
        BeginDraft();
    while (!isDone()) {
        WaitForTheAuthor();
        Tap("Dragt");
        PlayOn([] { return !TheCreating::Working; });
    }
}

void SerialGameTest::UploadBook(const std::string& title) {
    WaitForTheAuthor();
    Tap("TheCreating/Upload");
    ReadNotices();
    Tap("BookTitle");
    Player().Type(title);
    Tap("btn_uploadBook");
    Tap("CloseAdd");
    ReadNotices();
}

std::vector<std::string> SerialGameTest::ChooseStrategy(std::string_view first, std::string_view second) {
    TapText(first);
    TapText(second);
    Tap("btn_adopt");
    return ReadNotices();
}

void SerialGameTest::StartChapter() {
    // With neither window open, the update button has to bring one up. If the investment window is
    // already there, both this step and the strategy are skipped.
    if (!IsShown("Celue(Clone)") && !IsShown("LightCost(Clone)")) {
        WaitForTheAuthor();
        Tap("btn_update");
        ReadNotices();
    }
    if (IsShown("Celue(Clone)"))
        ChooseStrategy("日常", "热血");
    TapText("开始写作");
    ReadNotices();
}

void SerialGameTest::WriteChapter() {
    if (!TheBook().IsChapterStarted())
        StartChapter();
    const int chapter = TheBook().Chapter;
    while (TheBook().Chapter == chapter) {
        // Stops for either of two reasons: the chapter number has moved on, or work has paused and
        // the author is rested. Only the second calls for another tap, hence the check below; a
        // tap after the first would reach for the next chapter.
        PlayOn([&] { return TheBook().Chapter != chapter || (!TheUpdatingBook::UpWriting && IsRested()); });
        if (TheBook().Chapter == chapter)
            Tap("btn_update");
    }
}

void SerialGameTest::FinishBook() {
    Tap("btn_createNew");
    Frames(framesPerSecond / 2);
    Tap("btn_endBook");
    Tap("CloseAdd");
    // Writes nothing if the book has already reached its end.
    while (!TheBook().IsWrittenToTheEnd())
        WriteChapter();
    WaitForTheAuthor();
    Tap("btn_update");
}

void SerialGameTest::PlayOn(const std::function<bool()>& condition) {
    // The condition does work of its own: each time it is asked, it presses the card's button if
    // that exists and can be reached. The caller's condition is not even evaluated while a card or
    // notice is open.
    PlayUntil([&] {
        if (const Handle<Node> button = FindInScene("Events")->Find("btn_continue");
            button && Driver::CanReach(*button))
            Player().Tap(*button);
        return !IsInterrupted() && condition();
    });
}

std::vector<std::string> SerialGameTest::TickerLines() {
    std::vector<std::string> lines;
    for (const Node* line : FindInScene("Ticker")->Children())
        lines.push_back(line->GetBelow<Label>()->Text());
    return lines;
}

void SerialGameTest::WaitForTheAuthor() { PlayOn(IsRested); }

} // namespace ink
