/*
 * Turns one line of text into calls on a Driver and gives back one line of JSON. RunCommand splits
 * the line into a command and its argument, and Execute picks the helper that parses the argument
 * and acts. Bad input is reported by throwing Driver::Refusal, which RunCommand turns into an
 * answer with "ok" false, so the caller can go on with the next line.
 */
#include "tools/drive/Commands.h"

#include <nlohmann/json.hpp>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "tools/drive/Driver.h"

namespace ink {
namespace {

using Json = nlohmann::ordered_json;

/// Nothing unless the text is exactly `count` numbers.
std::optional<std::vector<float>> Numbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    // Empty words, as doubled spaces leave them, are skipped, while any other word that is not a
    // number rejects the whole text.
    for (const std::string& word : Split(text, ' ')) {
        if (const std::optional<float> number = ParseNumber<float>(word))
            numbers.push_back(*number);
        else if (!word.empty())
            return std::nullopt;
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

// Refuses negative numbers as well as text, so neither the frames nor the clock can be asked to go
// backwards.
int Count(std::string_view text) {
    const std::optional<int> count = ParseNumber<int>(text);
    if (!count || *count < 0)
        throw Driver::Refusal("a whole number, 0 or more, is needed");
    return *count;
}

// The rectangle is rounded to whole canvas units and written as x, y, width, height. The nodes
// keep the draw order of Driver::Look.
Json Look(Driver& driver) {
    Json nodes = Json::array();
    for (const Driver::Seen& seen : driver.Look()) {
        const Rect& rect = seen.rect;
        nodes.push_back(
            {{"path", seen.node->Path()},
             {"text", seen.text},
             {"rect", {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)}},
             {"tappable", seen.tappable}});
    }
    return nodes;
}

void AddState(Json& answer) {
    answer["scene"] = CurrentScene();
    answer["errors"] = Log::ErrorCount();
    // Without a Main there is no running day to describe, so the answer ends after the scene and
    // the error count.
    if (!Main::S)
        return;
    answer["year"] = Role::S->Year();
    answer["month"] = Main::Moon;
    answer["day"] = Main::Day;
    answer["hour"] = Main::S->time();
    answer["money"] = Main::Money();
    answer["timeFlow"] = Main::TimeFlow;
}

// Exactly two numbers are a point and anything else is a path: "270 480" taps that spot,
// "grid/img" looks for a node. A point skips the scrolling and the reach check that a path goes
// through.
void Tap(Driver& driver, std::string_view target) {
    if (const auto point = Numbers(target, 2))
        driver.TapAt({(*point)[0], (*point)[1]});
    else
        driver.Tap(target);
}

void Drag(Driver& driver, std::string_view points) {
    const auto ends = Numbers(points, 4);
    if (!ends)
        throw Driver::Refusal("drag takes X1 Y1 X2 Y2");
    driver.Drag({(*ends)[0], (*ends)[1]}, {(*ends)[2], (*ends)[3]});
}

Json Execute(Driver& driver, std::string_view command, std::string_view argument) {
    // Success is assumed up front, because every failure leaves by an exception and this answer is
    // then dropped. The clock command multiplies in 64 bits: an argument of 3000000 becomes
    // 3000000000, which would not fit an int.
    Json answer{{"ok", true}};
    if (command == "frames")
        driver.Frames(Count(argument));
    else if (command == "look")
        answer["nodes"] = Look(driver);
    else if (command == "tap")
        Tap(driver, argument);
    else if (command == "drag")
        Drag(driver, argument);
    else if (command == "type")
        driver.Type(std::string(argument));
    else if (command == "back")
        driver.Back();
    else if (command == "clock")
        TheDevice().clock.MoveForward(std::int64_t{1000} * Count(argument));
    else if (command == "shot")
        driver.Shot(argument);
    else if (command == "state")
        AddState(answer);
    else
        throw Driver::Refusal("unknown command \"" + std::string(command) + '"');
    return answer;
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    line = Trim(line);
    // With no space in the line, find gives npos and the whole line is the command, which leaves
    // an empty argument. An empty line ends as an unknown command.
    const std::string_view command = line.substr(0, line.find(' '));
    Json answer;
    try {
        answer = Execute(driver, command, Trim(line.substr(command.size())));
    } catch (const Driver::Refusal& refusal) {
        // Only refusals and file errors become answers; other exceptions pass on to the caller.
        answer = {{"ok", false}, {"error", refusal.what()}};
    } catch (const FileError& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the answer on one line, and the replace handler substitutes bytes that
    // are not valid UTF-8 where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ink
