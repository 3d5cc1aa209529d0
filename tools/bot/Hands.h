#pragma once

#include <string_view>

#include "tools/drive/Driver.h"

namespace ink {

/// What every policy does without thinking: it reads notices, sits through cards and videos, and closes windows.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    Driver& GetDriver() const { return driver_; }

    /// Deals with whatever has come up by itself, and then taps. Throws a Driver::Refusal if that is not possible.
    void Tap(std::string_view path);
    void Tap(Handle<Node> node);
    /// Lets a window that was just opened finish popping in.
    void Settle();

    /// Goes through notices, event cards, videos and progress overlays until none is left.
    void ClearInterruptions();
    /// Closes every window that can be closed. The bankruptcy dialog stays.
    void CloseWindows();

    static bool IsBankrupt();

private:
    bool ClearOneInterruption();
    bool CloseOneWindow();

    Driver& driver_;
};

} // namespace ink
