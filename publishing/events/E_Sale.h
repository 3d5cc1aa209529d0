#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"
#include "publishing/events/CountUp.h"

namespace ink {

/// The card on which a printed volume goes on sale. The count of copies runs up while the shelf empties, and the
/// more fans the author has, the emptier it gets.
class E_Sale : public Component {
public:
    static inline Handle<E_Sale> S;

    static void Describe(TypeBuilder<E_Sale>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Pays the launch out and starts the sales period that follows it.
    void Tongzhi() const;

    /// The copies are still being counted.
    bool Bsale = true;

private:
    void EndCount();

    TemplateName Book;
    Handle<Node> Shelf;
    /// The queue of buyers.
    std::vector<Handle<Node>> Smen;
    Handle<Label> Shumai;
    Handle<Button> btn_continue;
    CountUp Stime;
    /// The books leave the shelf from number 90 down to this one.
    float Sales = 0;
    int salebook = 0;
};

} // namespace ink
