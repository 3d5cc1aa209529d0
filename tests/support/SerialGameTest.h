#pragma once

#include "tests/support/GameTest.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

/// A game in which books are written by taps. Notices and event cards on the way are read and closed.
class SerialGameTest : public GameTest {
protected:
    /// After StartNewGame: drafts and uploads a book, and leaves it before its first chapter with no window open.
    void StartSerial(const std::string& title = "山河旧梦");
    /// Creates the draft of the book that the new-book window proposes.
    void BeginDraft();
    /// Begins the draft, unless one is under way, and works on it until it can be uploaded.
    void DraftBook();
    void UploadBook(const std::string& title);

    /// In the open strategy window. Returns the pages that follow, and leaves the investment window open.
    std::vector<std::string> ChooseStrategy(std::string_view first, std::string_view second);
    /// Waits until the author can write, takes the fast strategy if one is asked for, and invests what is proposed.
    void StartChapter();
    /// Starts a chapter, unless one is under way, and plays until it is complete.
    void WriteChapter();
    /// Announces the end, writes the last chapter and presses the button that finishes the book.
    void FinishBook();

    /// PlayUntil, but also past event cards.
    void PlayOn(const std::function<bool()>& condition);
    /// The lines that wait in the ticker.
    static std::vector<std::string> TickerLines();

    static TheUpdateingBookItem& TheBook() { return TheUpdatingBook::CurrentBook(); }

private:
    void WaitForTheAuthor();
};

} // namespace ink
