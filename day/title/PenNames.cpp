/*
 * Puts random names together from the columns of the name table until one is short enough.
 * NameDrawer picks one of three patterns for each name and takes its pieces through Draw, the one
 * place that spends the budget of draws. Every retry loop also stops on that budget, so sparse
 * columns or overlong names cannot make the search endless.
 */
#include "day/title/PenNames.h"

#include "framework/tables/DataTable.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"

namespace ink {
namespace {

constexpr int longestRandomName = 6;
constexpr int firstRowId = 10001;

/// Draws the pieces of names from the table. Once its draws are spent, every piece is empty.
class NameDrawer {
public:
    bool IsSpent() const { return drawsLeft_ == 0; }

    std::string Name() {
        switch (RandomInt(1, 4)) {
        case 1:
            return NounVerbNoun();
        case 2:
            return AdjectiveNoun();
        default:
            return FullName();
        }
    }

private:
    using Column = Cell RdmnameSetting::*;

    std::string NounVerbNoun() {
        const std::string subject = Draw(&RdmnameSetting::mingci);
        // Starting out equal to the subject forces a first draw; an equal noun is then drawn again
        // while the budget lasts.
        std::string object = subject;
        while (object == subject && !IsSpent())
            object = Draw(&RdmnameSetting::mingci);
        return subject + DrawPresent(&RdmnameSetting::dandongci) + object;
    }

    std::string AdjectiveNoun() {
        const std::string noun = Draw(&RdmnameSetting::mingci);
        return DrawPresent(&RdmnameSetting::xingrongci) + noun;
    }

    std::string FullName() {
        const std::string family = DrawPresent(&RdmnameSetting::firstName);
        return family + DrawPresent(&RdmnameSetting::lastName);
    }

    Cell DrawPresent(Column column) {
        Cell cell;
        while (!cell.present && !IsSpent())
            cell = Draw(column);
        return cell;
    }

    Cell Draw(Column column) {
        if (IsSpent())
            return {};
        // The draw is paid for before the lookup, so an id without a row costs one too.
        --drawsLeft_;
        const int rows = static_cast<int>(DataTable::_rdmnameList.size());
        const RdmnameSetting* row = DataTable::FindRdmnameSetting(RandomInt(firstRowId, firstRowId + rows));
        return row != nullptr ? row->*column : Cell();
    }

    int drawsLeft_ = 1000;
};

} // namespace

std::optional<std::string> RandomPenName() {
    if (DataTable::_rdmnameList.empty())
        return std::nullopt;
    NameDrawer drawer;
    // A name that used up the budget may lack pieces, so it is dropped even when short. Otherwise
    // pieces of 2, 1 and 2 units pass with 5, while 3, 1 and 3 make 7 and lead to another try.
    for (std::string name = drawer.Name(); !drawer.IsSpent(); name = drawer.Name())
        if (Utf16Length(name) <= longestRandomName)
            return name;
    return std::nullopt;
}

} // namespace ink
