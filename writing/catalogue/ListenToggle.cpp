#include "writing/catalogue/ListenToggle.h"

#include "platform/device/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "writing/catalogue/BookImageCreat.h"

namespace ink {

void ListenToggle::OnFirstFrame() {
    const std::string theme = GetNode().Find<Label>("Themename(Clone)")->Text();
    GetNode().Get<Toggle>()->onChange.Add(*this, [theme](bool on) {
        if (on)
            BookImageCreat::S->ChnageBookThemeImage(theme);
        else
            Log::Info("空");
    });
}

} // namespace ink
