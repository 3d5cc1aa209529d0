#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/panels/SingleViewBase.h"

namespace RoleData {
class FinishBookData;
} // namespace RoleData

namespace ink {

class BookCover;
struct TheUpdateingBookItem;

/// A book's card in the works panel. Its arguments are `true` for the book in progress, or `false` and the
/// FinishBookData of a finished one.
class SingleBookIntroView : public SingleViewBase {
public:
    static void Describe(TypeBuilder<SingleBookIntroView>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void Clear() override { finishedBook.reset(); }

private:
    void ShowCurrent(const TheUpdateingBookItem& book);
    void ShowFinished(const RoleData::FinishBookData& book);
    void ShowHead(const std::string& name, const std::string& site, const std::string& typeName,
                  const std::string& themeName, int awards);
    void ShowBadges(bool isSigned, bool isOnSale);
    /// Each is given no figure for a book that lacks that contract.
    void ShowPublication(const std::string& name, std::optional<std::int64_t> copies);
    void ShowTelevision(const std::string& name, const std::optional<std::string>& income);
    void ShowPastFilm(const std::string& name, std::optional<std::int64_t> boxOffice);
    void AskForOfflineIncome();

    bool isCurrentBook = false;
    std::shared_ptr<const RoleData::FinishBookData> finishedBook;

    Handle<BookCover> cover;
    Handle<Label> txt_bookName, txt_bookNet, txt_bookThemeAndType, txt_chapter, txt_jiangCount, txt_bookRank;
    Handle<Node> trans_yiQianYue, trans_yiShangJia;
    Handle<Node> trans_shouRu, trans_finishShouRu;
    Handle<Label> txt_forChapterDingYueMoney, txt_totalDingYueMoney;
    Handle<Label> txt_finishBookDingYue, txt_offlineDingYueMoney, txt_finishBooktotalDingYueMoney;
    Handle<Label> txt_saleDes, txt_saleMoney, txt_TVDes, txt_TVMoney, txt_MovieDes, txt_MovieTime;
};

} // namespace ink
