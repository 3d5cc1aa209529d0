/*
 * Converts the list of finished books to JSON text and back. ForEachMember is the single
 * description of a record, used by both directions, so writing and reading keep the same order.
 * Reading is all or nothing: one bad record rejects the list.
 */
#include "publishing/finished/FinshedBooks.h"

#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

using Json = nlohmann::ordered_json;

// Calls `visit(key, member)` for each member, in the order of the file.
template <class Record, class Visit> void ForEachMember(Record& book, Visit visit) {
    // This order is the file format. Records are read by position, so moving or inserting a member
    // here would put the values of existing files into the wrong members.
    visit("Name", book.Name);
    visit("Net", book.Net);
    visit("Money", book.Money);
    visit("Dingyue", book.Dingyue);
    visit("Zishu", book.Zishu);
    visit("Chuban", book.Chuban);
    visit("Piaofang", book.Piaofang);
    visit("Award", book.Award);
    visit("Scoer", book.Scoer);
    visit("Type", book.Type);
    visit("Theme", book.Theme);
    visit("Qianyue", book.Qianyue);
    visit("Shangjia", book.Shangjia);
}

// Texts and numbers both go by their text form, so a number may stand in quotes.
bool Read(const Json& value, std::string& member) {
    // Booleans, nulls, arrays and objects are refused.
    if (!value.is_string() && !value.is_number())
        return false;
    member = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

// The number 12 and the text "12" both give 12. On failure the member is set to 0 and the result
// is false.
template <std::integral T> bool Read(const Json& value, T& member) {
    std::string text;
    const std::optional<T> number = Read(value, text) ? ParseNumber<T>(text) : std::nullopt;
    member = number.value_or(0);
    return number.has_value();
}

std::optional<FinshedBooks> ReadRecord(const Json& record) {
    FinshedBooks book;
    // An array serves as well as an object, since keys are not looked at. Once `sound` is false
    // the visits stop reading, so `next` does not run past the end. A record that is too short
    // fails, while members beyond the thirteenth are ignored.
    bool sound = record.is_structured();
    auto next = record.begin();
    ForEachMember(book,
                  [&](const char*, auto& member) { sound = sound && next != record.end() && Read(*next++, member); });
    return sound ? std::optional(book) : std::nullopt;
}

} // namespace

std::string FinishedBooksToJson(const std::vector<FinshedBooks>& books) {
    Json list = Json::array();
    for (const FinshedBooks& book : books) {
        Json& record = list.emplace_back();
        ForEachMember(book, [&record](const char* key, const auto& member) { record[key] = member; });
    }
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return list.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<std::vector<FinshedBooks>> ParseFinishedBooks(std::string_view text) {
    // With exceptions off, a syntax error yields a discarded value. That is no array, so the check
    // below covers it too. An empty array is valid and gives an empty list.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return std::nullopt;
    std::vector<FinshedBooks> books;
    for (const Json& record : list) {
        std::optional<FinshedBooks> book = ReadRecord(record);
        if (!book)
            return std::nullopt;
        books.push_back(std::move(*book));
    }
    return books;
}

} // namespace ink
