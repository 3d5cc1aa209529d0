#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Toasts that rise and fade without stopping the clock. There is room for one fast and one slow toast; a text that
/// comes while its toast is still visible is dropped.
class Tongzhi : public Component {
public:
    static inline Handle<Tongzhi> S;

    static void Describe(TypeBuilder<Tongzhi>& type);
    void OnCreate() override { S = this; }
    void OnFrame() override;

    void CreatTongzhi(const std::string& text) { Show(fast_, text); }
    void CreateSlowMoveTongzhi(const std::string& text) { Show(slow_, text); }

private:
    struct Toast {
        float risePerSecond;
        float fadePerFrame;
        Handle<Node> root{};
        Handle<Label> label{};
    };

    void Show(Toast& toast, const std::string& text) const;
    static void Animate(const Toast& toast);

    TemplateName TongPre;
    Toast fast_{50, 0.01F};
    Toast slow_{25, 0.005F};
};

} // namespace ink
