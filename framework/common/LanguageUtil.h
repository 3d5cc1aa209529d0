#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Listeners.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Label.h"

namespace ink {

/// The one place where a translation could be put in. The game speaks Chinese only, so texts pass unchanged.
class LanguageUtil {
public:
    static void SetText(Label& targetText, std::string_view textId) { targetText.SetText(textId); }

    static const std::string& CurLanguage() { return curLanguage; }
    static void SetCurLanguage(std::string language) {
        curLanguage = std::move(language);
        OnLanguageChange.Notify();
    }

    static inline Listeners<> OnLanguageChange;

private:
    static inline std::string curLanguage = "Chinese";
    static inline const PerRuntime resets{curLanguage, OnLanguageChange};
};

} // namespace ink
