#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

class MyUpdate;

/// Where the build is distributed; chooses its store, forum and poster links.
enum class GameChannel { none, Vendel, _Plazor }; // NOLINT(bugprone-reserved-identifier)

/// The channel that the advertising service is told.
enum class PushChannel { none, Vendel, _Bazary, Stallo }; // NOLINT(bugprone-reserved-identifier)

/// Starts the game: crash reporter, design tables, commands, advertising, and then the game scene. It survives every
/// scene change and turns the back key into the save window.
class Game : public Component {
public:
    static inline Handle<Game> Instance;
    static constexpr const char* gameScene = "Sence_1";

    static void Describe(TypeBuilder<Game>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void TableOk();
    static void OnEnterGame();

    /// The push channel's name without underscores.
    std::string PushChannelText() const;

    GameChannel gameChannel = GameChannel::none;
    PushChannel pushChannel = PushChannel::none;

private:
    static void InitWrenfallSDK();

    Handle<MyUpdate> myUpdate;
};

} // namespace ink
