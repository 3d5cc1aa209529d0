#pragma once

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "progress/guide/Guide.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/GameTest.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

/// An author who is past the hints, with the longest pen name, and a book with the longest title on a site that pays
/// 50 a chapter. Titles are worth nothing.
class CareerTest : public GameTest {
protected:
    void StartCareer(const std::string& penName = "一二三四五六七") {
        ReplaceAsset("texts/Booknet.json", R"({"Booknet": [{"Name": "穿越网", "Users": "900",
            "Num": ["0", "1", "2", "3", "4", "5"], "Des": "", "Pay": "50", "Words": "5000", "Hot": "2", "Light": "10",
            "Quan": "0.5", "Jianyi": "20", "Param": "1"}]})");
        ReplaceAsset("res/DataTable/roleTitleSetting.json", R"([{"id": "10001", "title": "文坛新人", "fans": "0",
            "redBagId": "10003|10004|10005", "redBagWeight": "100|0|0", "taskId": "0", "worth": "0"}])");
        StartNewGame(penName);
        Guide::S->Guides.fill(1);
        Role::S->HighestDingyue = 100'000'000;
        Main::SetMoney(100'000);
    }

    static TheUpdateingBookItem SampleBook(const std::string& title = "山河旧梦八千里路") {
        TheUpdateingBookItem book;
        book.Name = title;
        book.Typetext = "古代";
        book.Themetext = "武侠";
        book.Net = "穿越网";
        book.Users = 10'000;
        book.Scoer = book.GoalScoer = 8.6;
        book.Chapter = 3;
        book.Rank = 14;
        book.Zishu = 5000;
        book.NowZiShu = book.none;
        book.Getscoer = 1;
        book.Xiaoshou = {-1, -1, -1};
        return book;
    }

    static TheUpdateingBookItem& Serial() { return TheUpdatingBook::CurrentBook(); }

    /// Plays on from a slot that has this book in progress.
    void ContinueWith(const TheUpdateingBookItem& book) {
        TheUpdatingBook::S->UpdatingBook = book;
        TheUpdatingBook::Uploading = true;
        SaveAndLoad();
    }

    void SaveAndLoad(int slot = 1) {
        // An author with energy left would start on the next chapter right after the load.
        Role::SetEnegy(0);
        ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(slot));
        Load(slot);
    }

    void Load(int slot) {
        StartToTitle();
        ContinueFromTitle(slot);
    }

    void ContinueFromTitle(int slot) {
        TapAndWait("trans_continueGame");
        TapAndWait("Slot" + std::to_string(slot));
        TapAndWait("LoadBtn");
        RunUntil([this] { return !IsShown("FloatWindowPanel"); });
    }

    /// Waits until whatever the tap opens has popped in.
    void TapAndWait(std::string_view path) {
        Tap(path);
        Frames(20);
    }
};

} // namespace ink
