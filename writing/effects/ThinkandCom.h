#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// What an author thinks while working on a draft, and on a serial.
struct TAC {
    std::vector<std::string> drafting;
    std::vector<std::string> uploading;
};

/// Three scrolling lines of the author's thoughts. They move only while game time flows, and empty lines push them
/// out while the author is not working.
class ThinkandCom : public Component {
public:
    static inline Handle<ThinkandCom> S;

    static void Describe(TypeBuilder<ThinkandCom>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Addthink(const std::string& think);
    /// Adds a random thought about the draft or the serial, if there is one.
    void MakeThink();

    /// Oldest first.
    std::array<std::string, 3> Tstring;

private:
    void WatchEnergy();
    void ShowLines();

    TAC A;
    float timer_ = 0;
    /// The pause between two thoughts, in thirds of a second.
    float Speed = 0;
    std::vector<Handle<Label>> Ttexts;
    Handle<Node> ground_;
    /// Low energy has been announced.
    bool Lay = false;
};

} // namespace ink
