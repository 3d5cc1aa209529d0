#pragma once

#include "framework/events/GameContext.h"

namespace ink {

/// Opens the main screen once an author has been created or loaded.
class InitUICommand : public Command {
public:
    using Command::Command;

    void OnHandle(const std::any& /*args*/) override { Execute(); }

    static void Execute() { InitMainPanel(); }
    static void InitMainPanel();
    static void InitUI2Panel();
};

} // namespace ink
