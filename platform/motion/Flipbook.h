#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Shows a row of pictures, round and round, on its node's image.
class Flipbook : public Component {
public:
    static void Describe(TypeBuilder<Flipbook>& type);
    void OnCreate() override;
    void OnMotion() override;

    std::vector<std::string> frames;
    float secondsPerFrame = 0.25F;
    /// While false, the picture that is shown stays.
    bool playing = true;

private:
    void Show();

    std::size_t shown_ = 0;
    int waited_ = 0;
};

} // namespace ink
