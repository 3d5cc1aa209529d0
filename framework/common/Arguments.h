#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace ink {

/// Logs that `receiver` was handed a value of type `given` where it reads one of type `expected`.
void LogWrongArgument(std::string_view receiver, const std::type_info& expected, const std::type_info& given);

namespace detail {

/// A receiver is named by a text, or by a function that gives one, which is asked only when something is wrong.
template <class Name> std::string ReceiverName(const Name& receiver) {
    if constexpr (std::is_invocable_v<const Name&>)
        return std::string(receiver());
    else
        return std::string(receiver);
}

} // namespace detail

/// How every window, cell, event and report reads what it was handed: the value when it is a T, and otherwise nothing
/// and a logged error that names the receiver and the type that it reads, so that a value of the wrong type never
/// passes for a zero or an empty text. An empty value is such an error too; a receiver whose value may be left out
/// checks for that first.
template <class T, class Name> const T* Argument(const std::any& value, const Name& receiver) {
    const T* typed = std::any_cast<T>(&value);
    if (typed == nullptr)
        LogWrongArgument(detail::ReceiverName(receiver), typeid(T), value.type());
    return typed;
}

/// The same for a variant, except that std::monostate stands for a value left out, which is no error.
template <class T, class Name, class... Kinds>
const T* Argument(const std::variant<Kinds...>& value, const Name& receiver) {
    if (std::holds_alternative<std::monostate>(value))
        return nullptr;
    const T* typed = std::get_if<T>(&value);
    if (typed == nullptr)
        std::visit([&](const auto& held) { LogWrongArgument(detail::ReceiverName(receiver), typeid(T), typeid(held)); },
                   value);
    return typed;
}

} // namespace ink
