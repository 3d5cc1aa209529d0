#pragma once

namespace ink {

/// The kinds of progress that a task can ask for. The task table names them by number. A comment says what a report
/// carries; where there is none, the report itself is what counts.
enum class TaskType {
    None = 0,
    StartBookTimes = 1,
    HighestChapter = 2, ///< The chapter's number.
    UpLoadBookTimes = 3,
    ChooseThemeTimes = 4, ///< The theme's name.
    ChangeWorkStatus = 5,
    ClickedAddGroup = 6,
    ClickedGameIntro = 7,
    ClickedWriterRange = 8,
    ClickedGameSpeed = 9,
    ClickedPost = 10,

    UpdateHouseTimes = 101,
    BuyFurnitureTimes = 102,      ///< The FurnitureType.
    AccomplishAllStudyKind = 103, ///< Not reported: judged after StudyNum.
    ChooseThemeKind = 104,        ///< Not reported: judged after ChooseThemeTimes.
    fourDNum = 105,               ///< The four skills.
    WeekRank = 106,               ///< The rank.
    FansNum = 107,                ///< The fans, as a double.
    UserNum = 108,                ///< The readers.
    AwardNum = 109,               ///< The place: 1, 2, 3, or 30 for no prize.
    PublishNum = 110,             ///< How many contracts, as for the next three.
    SignTime = 111,
    TVNum = 112,
    MovieNum = 113,
    ActivityGetPropertyTimes = 115, ///< The activity's name.
    ActivityNum = 116,              ///< The activity's name.
    StudyNum = 117,                 ///< The study's name.
    GetAllFurniture = 118,          ///< Counts nothing.
    HigestScore = 119,              ///< "website|score".
    HighestAward = 120,             ///< Not reported: judged after AwardNum.
    HighestPiaoFang = 121,          ///< The box office.
    HighestKengNum = 122,           ///< The open pits.
    ADClickNum = 123,
    HighestMoneyNum = 124, ///< The money held.
    StartUpdateTime = 125,
    BookScoreWhenFinish = 126,       ///< Counts nothing.
    BookSale = 127,                  ///< The copies sold.
    HighestScoreInDifferentNet = 128 ///< "website|score"; also judged after HigestScore.
};

} // namespace ink
