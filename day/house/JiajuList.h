#pragma once

#include <string>
#include <vector>

#include "framework/tables/DesignTypes.h"

namespace ink {

/// One row of the furniture table, as the house keeps it.
struct Jia {
    std::string Num, Level, Buff, Sales;
};

/// The furniture rows by kind, each kind in the table's order, which is that of rising levels. The desk, the bed and
/// the bookcase begin with the piece that every author starts with.
struct JiajuList {
    std::vector<Jia> Pad, Bed, Bookcase, TV, Air, WorkTimeNotice, FansLetterBox, Pat, RewardShowBox, MobilePhone;

    /// Null for a number that is no kind.
    std::vector<Jia>* Of(FurnitureType kind);
};

/// The bonus of the row at `index`, or 0 when there is no such row.
int BuffAt(const std::vector<Jia>& rows, int index);

/// None for a name that no kind has.
FurnitureType FurnitureKindNamed(const std::string& name);

} // namespace ink
