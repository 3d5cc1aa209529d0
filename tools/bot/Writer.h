#pragma once

#include <array>
#include <string>

#include "platform/device/Random.h"
#include "tools/bot/Hands.h"
#include "writing/strategies/Celus.h"

namespace ink {

/// The bot at its desk: it chooses books, writes them chapter by chapter, signs every offer and ends them.
class Writer {
public:
    /// A careless writer chooses at random, invests nothing and ends books early.
    Writer(Hands& hands, Random& random, bool careless) : hands_(hands), random_(random), careless_(careless) {}

    /// Answers the strategy or investment window, if the game has opened one.
    bool AnswerOpenWindow();
    void SignOffers();
    /// Takes the next step with the draft or the book, if the author is free to.
    void Work();

    /// The inspiration that the next chapter is to get, or that the next draft costs.
    static double InspirationWanted();

    /// How often each of the five contracts has been signed.
    std::array<int, 5> contracts{};
    /// How many books have gone to each website.
    std::array<int, 4> uploads{};

private:
    void CreateDraft();
    std::pair<std::string, std::string> ChooseTypeAndTheme();
    void Upload();
    void WriteSerial();
    bool ShouldEnd() const;
    void ChooseStrategy();
    static Strategy BestStrategy();
    void Invest();

    Hands& hands_;
    Random& random_;
    bool careless_;
};

} // namespace ink
