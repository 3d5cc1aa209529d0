#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// The card that sums up the five years and enters the author in the high-score table. Only finished books count.
class E_Tv : public Component {
public:
    static void Describe(TypeBuilder<E_Tv>& type);
    void OnFirstFrame() override;

    void Close();

    /// The word for the fame that so many fans make.
    static std::string Mingqi(double num);
    /// The book that earned most, the earliest of equals.
    static std::string Dai();
    /// The sums of awards, copies sold and box office.
    static std::string JiangNum();
    static std::string SaleNum();
    static std::string PiaoNum();

private:
    std::vector<Handle<Label>> Messages;
};

} // namespace ink
