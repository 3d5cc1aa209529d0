/*
 * Saves a book as JSON, reads it back, and keeps its sales and income figures. One list of members
 * serves both directions, so the keys written are the keys looked for. Reading is strict: a
 * missing key, a bad number or an unknown website throws, and the caller gets no half-filled book.
 * The table of chapter lengths doubles as the list of known websites.
 */
#include "writing/serial/TheUpdateingBookItem.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"

namespace ink {

namespace {

using Json = nlohmann::ordered_json;

// A site missing from this table makes FromJson refuse the books saved under it.
constexpr std::array<std::pair<std::string_view, int>, 4> chapterLengths{
    {{"穿越网", 5000}, {"18K", 10000}, {"合连网", 15000}, {"终点网", 20000}}};

/// In the order of the file.
template <class Book, class Visit> void ForEachMember(Book& book, Visit visit) {
    // Book is const when saving and mutable when loading, which lets both use this list. The keys
    // are the saved format: after a member is added or a key renamed, earlier saves no longer
    // load, because FromJson asks for each key.
    visit("Name", book.Name);
    visit("Typetext", book.Typetext);
    visit("Themetext", book.Themetext);
    visit("Hot", book.Hot);
    visit("HotNow", book.HotNow);
    visit("Natures", book.Natures);
    visit("Users", book.Users);
    visit("Net", book.Net);
    visit("JichuScore", book.JichuScore);
    visit("FitScoer", book.FitScoer);
    visit("Updateday", book.Updateday);
    visit("LightScoer", book.LightScoer);
    visit("Scoer", book.Scoer);
    visit("GoalScoer", book.GoalScoer);
    visit("Now", book.Now);
    visit("Chapter", book.Chapter);
    visit("Rank", book.Rank);
    visit("Zishu", book.Zishu);
    visit("Light", book.Light);
    visit("Total", book.Total);
    visit("Shourus", book.Shourus);
    visit("NowZiShu", book.NowZiShu);
    visit("Getscoer", book.Getscoer);
    visit("Sign1", book.Sign1);
    visit("Sign2", book.Sign2);
    visit("Sign3", book.Sign3);
    visit("Sign4", book.Sign4);
    visit("Sign5", book.Sign5);
    visit("Reward", book.Reward);
    visit("Xiaoshou", book.Xiaoshou);
    visit("San", book.San);
    visit("Jiang", book.Jiang);
    visit("End", book.End);
    visit("Keng", book.Keng);
}

void Read(const Json& value, std::string& text) { value.get_to(text); }

/// Goes through the value's text, so that a fraction or an overflow is refused and never silently cut.
template <class Number> void Read(const Json& value, Number& number) {
    // A number may be stored plainly or as a string, so 12 and "12" read alike. Other kinds of
    // value become their JSON text and are left to ParseNumber.
    const std::optional<Number> parsed =
        ParseNumber<Number>(value.is_string() ? value.get<std::string>() : value.dump());
    if (!parsed)
        throw std::runtime_error("the book holds a bad number: " + value.dump());
    number = *parsed;
}

void Read(const Json& value, ContractState& state) {
    int number = 0;
    Read(value, number);
    // A state is saved as its number, so the order of the enumerators is part of the format and
    // new ones belong at the end.
    state = static_cast<ContractState>(number);
}

template <class Number, std::size_t count> void Read(const Json& value, std::array<Number, count>& numbers) {
    // An array that is too short throws at the missing element; surplus elements are ignored.
    for (std::size_t i = 0; i < count; ++i)
        Read(value.at(i), numbers[i]);
}

} // namespace

std::string TheUpdateingBookItem::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const char* key, const auto& member) { json[key] = member; });
    // An indent of -1 keeps the text on one line. Invalid UTF-8 in a name or another text is
    // replaced, where the default handler would throw and the save would fail.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TheUpdateingBookItem TheUpdateingBookItem::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    TheUpdateingBookItem book;
    ForEachMember(book, [&](const char* key, auto& member) { Read(json.at(key), member); });
    // An unknown site has a chapter length of 0, which any word count reaches, so each hour of
    // writing would complete a chapter.
    if (WordsPerChapter(book.Net) == 0)
        throw std::runtime_error("the book is on an unknown website: " + book.Net);
    return book;
}

// Adds the settled copies to those credited so far in the running period. Whoever settles a period
// has to clear the credited ones, or they count twice.
std::int64_t TheUpdateingBookItem::CopiesSoFar() const {
    return SaturatingAdd(Shourus[CopiesSold], San[CreditedCopies]);
}

// A sum that would overflow stays at the limit of the type and does not wrap round.
void TheUpdateingBookItem::AddIncome(Income source, std::int64_t amount) {
    Shourus[source] = SaturatingAdd(Shourus[source], amount);
}

int WordsPerChapter(std::string_view site) {
    for (const auto& [name, words] : chapterLengths)
        if (name == site)
            return words;
    return 0;
}

} // namespace ink
