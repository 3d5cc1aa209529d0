#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "framework/pool/ObjectPoolSingle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Keeps closed panels and cells, inactive, to hand them out again oldest first. It survives scene changes, and trims
/// itself a few objects at a time. Objects that come back as temporary are also let go after a minute.
class ObjectPoolManager : public Component {
public:
    /// Created on first use.
    static ObjectPoolManager& Instance();

    void OnCreate() override;
    void OnAfterFrame() override;

    /// An active object, still a child of the pool; nothing when `objectName` is no template.
    Handle<Node> GetObjcectFromPool(ObjectPoolSingle objType, const TemplateName& objectName, bool isTemp);
    void DisappearObjectToPool(ObjectPoolSingle type, Handle<Node> obj, bool isTempObj);

private:
    struct Idle {
        Handle<Node> obj;
        /// Unix seconds.
        std::int64_t storeTime = 0;
    };
    using Queue = std::deque<Idle>;

    struct Shelf {
        ObjectPoolSingle kind;
        Queue idle{};
        /// Waiting to be destroyed.
        Queue surplus{};
    };
    /// In the order in which the kinds first came back.
    using Shelves = std::vector<Shelf>;

    static Shelf* ShelfOf(Shelves& shelves, ObjectPoolSingle kind);
    static void DestroyFirst(Shelves& shelves, Queue Shelf::*queue, bool onlyExpired);
    void Trim();

    static inline Handle<ObjectPoolManager> inst;

    Shelves normal_;
    Shelves temporary_;
    float ticker = 0;
};

} // namespace ink
