/*
 * Tells from a file's name alone whether it was set aside in its slot.
 */
#include "save/files/SlotFiles.h"

#include <algorithm>
#include <array>
#include <string>

namespace ink {

bool SlotFile::IsSetAside(std::string_view name) {
    if (name.starts_with(setAsideSummary) || name.starts_with(setAsideDraft))
        return true;
    constexpr std::array files{summary, person,        house,        themes, draft,
                               book,    finishedBooks, legacyScores, record, recordDigest};
    return std::ranges::any_of(files, [&](const char* file) {
        return std::ranges::any_of(std::array{replaced, superseded}, [&](const char* reason) {
            // A prefix match also takes in numbered copies: "RoleDataModel.digest.replaced.2"
            // counts, while "RoleDataModel.digest" does not, as "digest" is no reason.
            return name.starts_with(std::string(file) + '.' + reason);
        });
    });
}

} // namespace ink
