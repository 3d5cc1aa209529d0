#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"
#include "publishing/finished/FinshedBooks.h"
#include "publishing/finished/HighScoreTable.h"

namespace ink {

struct TheUpdateingBookItem;

/// The author's finished books with their viewer, and the keeper of the device's high scores.
class FinshBook : public Component {
public:
    static inline Handle<FinshBook> S;

    static void Describe(TypeBuilder<FinshBook>& type);
    void OnCreate() override { S = this; }

    void SetFinsh(const TheUpdateingBookItem& upload);
    /// Write the list to FinshPath, and append the list found there, if any. A failure throws a FileError.
    void SaveFinsh() const;
    void LoadFinshList();

    /// Opens the viewer at the newest book.
    void Creat();
    void NextShow() { Turn(1); }
    void LastShow() { Turn(-1); }
    void Show();

    /// The notice that the five years are over, which leads to their summary.
    static void CreatEE();

    static void SaveScoer(const HigestScoer& A);
    /// What every save does: enters the author's fans as a score, unless the five years are over.
    static void SaveRunningScore();
    /// The table in stored order. Without one it tells the player so and gives nothing.
    static std::optional<std::vector<HigestScoer>> SList();

    /// Oldest first.
    std::vector<FinshedBooks> F_books;
    std::filesystem::path FinshPath;

private:
    void Turn(int pages);

    TemplateName Finshed;
    Handle<Node> viewer_;
    int ShowNum = 0;
};

} // namespace ink
