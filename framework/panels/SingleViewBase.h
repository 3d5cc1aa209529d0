#pragma once

#include "framework/panels/PooledView.h"

namespace ink {

/// The base of every pooled list cell. Cells do not pop in, and they are cleared when they close.
class SingleViewBase : public PooledView {
public:
    void Closed() override {
        Clear();
        PooledView::Closed();
    }
};

} // namespace ink
