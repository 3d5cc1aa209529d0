#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "day/profile/RoleRank.h"
#include "platform/scene/Component.h"

namespace ink {

/// The text resource "Rank". Both lists alternate a name and a number, best first.
struct RANK {
    std::vector<std::string> RoleRank;
    std::vector<std::string> BookRank;
};

/// One row of the book ranking.
struct Book_Ms {
    std::string name;
    int scoer = 0;
};

/// The rival writers and their books, which never change.
class Rank : public Component {
public:
    static inline Handle<Rank> S;

    void OnCreate() override;

    std::vector<RoleRank> Rivals() const;
    std::vector<Book_Ms> Books() const;

    RANK rank;
};

} // namespace ink
