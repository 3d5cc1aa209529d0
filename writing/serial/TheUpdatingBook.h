#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"
#include "platform/scene/TemplateName.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/strategies/Celus.h"

namespace ink {

/// Keeps the book in progress and drives it: words every hour, the economy of each chapter, decay and takings every
/// day, and the update button from the first chapter to the end. The arithmetic is in SerialRules.h.
class TheUpdatingBook : public Component {
public:
    static inline Handle<TheUpdatingBook> S;
    /// A book is being serialised.
    static inline bool Uploading = false;
    /// A chapter is being written right now.
    static inline bool UpWriting = false;
    static inline const PerRuntime resets{Uploading, UpWriting};

    static void Describe(TypeBuilder<TheUpdatingBook>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Null when there is no book, or only the blank record.
    static TheUpdateingBookItem* BookInProgress() {
        return S->UpdatingBook && !S->UpdatingBook->Name.empty() ? &*S->UpdatingBook : nullptr;
    }
    /// The value of UpdatingBook; throws when there is none.
    static TheUpdateingBookItem& CurrentBook() { return S->UpdatingBook.value(); }
    /// Makes a fresh record the book of the finished draft, on the site that the website window shows.
    static void CreatNewBook(const std::string& Name, TheUpdateingBookItem& book);

    /// The most readers that the book's site gives, drawn afresh within a twentieth either way.
    static float DrawReaderCeiling();

    bool Follows(Strategy strategy) const { return Type == static_cast<int>(strategy); }
    /// The inspiration that the coming chapter needs to hold the score.
    double InspirationNeed() const;

    /// The update button: opens a window, pauses, resumes or finishes.
    void Button_UpDate();
    /// Starts or resumes writing.
    void CreatConfirm();
    /// Opens the strategy window.
    void Celue();
    /// Moves inspiration from the author into the chapter.
    void ChnageLight(int LightCut);
    /// After a load has set the clock, which is not an hour of writing.
    void SkipToHour(int hour) { Tim.fill(hour); }
    void DayPlus();
    /// Announces the next reader record if the shown count has passed it.
    void DingyueNotice() const;
    void ReallyFinishBook();

    /// A blank record before the first upload, and absent from a finish to the next upload.
    std::optional<TheUpdateingBookItem> UpdatingBook{std::in_place};
    /// The shown reader count, which follows the book's.
    double UserGoal = 0;
    /// The title of the book whose film was signed.
    std::string SaleBook;
    /// The strategies discovered, by id.
    std::array<bool, strategyCount> Celues{};
    /// The id of the strategy in force, or -1.
    int Type = -1;

private:
    void CheckMethod();
    void Dingyue();
    void FollowReaders();
    void ReportSales();
    void AskToFinish();
    Routine OnFinishTime(std::int64_t time);

    // In ChapterStep.cpp and StrategyEffects.cpp.
    void Updating(int time1, int time2);
    void CompleteChapter();
    void ChargeType();

    /// The strategy window's template.
    TemplateName Title;
    Handle<Node> strategyWindow_;
    /// The hour of this frame, and the hour up to which the hour step has looked.
    std::array<int, 2> Tim{};
    /// The timers of the shown reader count and of the sales report.
    float Changetime = 0;
    float timer = 0;
    /// The automatic press after sleep has been made.
    bool isDoSelfUpdate = false;
    /// The server has been asked for the time of finishing.
    bool searchFinishTiming = false;
};

} // namespace ink
