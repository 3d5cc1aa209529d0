#pragma once

#include <array>
#include <string>
#include <string_view>

#include "publishing/letters/LetterManerge.h"

namespace ink {

struct TheUpdateingBookItem;

/// One of the five contracts that a book can be offered.
struct Contract {
    /// What a save holds of a waiting letter.
    std::string_view code;
    std::string_view title;
    LetterTemplate Letters::*letter;
    /// Empty when the offer comes from the book's own website.
    std::string_view company;
    /// Does all that the signature brings about.
    void (*sign)(TheUpdateingBookItem& book, const std::string& sender);
};

/// Null when there is no such contract.
const Contract* ContractWithCode(std::string_view code);
const Contract* ContractWithTitle(std::string_view title);

} // namespace ink
