/*
 * Lends out scene nodes by kind and takes them back, building one from its template when no usable
 * one is waiting. Normal and temporary objects lie on separate shelves, so taking and returning
 * must agree on the temporary flag. A return appends to a shelf's idle queue and a request takes
 * from its front, while OnAfterFrame runs Trim at intervals to shrink the shelves.
 */
#include "framework/pool/ObjectPoolManager.h"

#include <algorithm>

#include "framework/common/CGameTime.h"
#include "framework/pool/PooledHandle.h"
#include "platform/device/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"

namespace ink {
namespace {

/// The most idle objects that a kind keeps.
constexpr std::size_t objCount = 100;
// In seconds, like the time stamps it is compared with.
constexpr std::int64_t tempObjStoreTime = 60;
constexpr float gcTime = 1.2F;

} // namespace

ObjectPoolManager& ObjectPoolManager::Instance() {
    if (!inst)
        inst = &CreateNode("ObjectPoolManager").Add<ObjectPoolManager>();
    return *inst;
}

void ObjectPoolManager::OnCreate() { GetNode().KeepAcrossScenes(); }

void ObjectPoolManager::OnAfterFrame() {
    ticker += frameTime;
    if (ticker <= gcTime)
        return;
    Trim();
    ticker = 0;
}

Handle<Node> ObjectPoolManager::GetObjcectFromPool(ObjectPoolSingle objType, const TemplateName& objectName,
                                                   bool isTemp) {
    Handle<Node> obj;
    if (Shelf* shelf = ShelfOf(isTemp ? temporary_ : normal_, objType); shelf != nullptr && !shelf->idle.empty()) {
        obj = shelf->idle.front().obj;
        shelf->idle.pop_front();
    }
    // A queued node may have been destroyed meanwhile; only the front entry is tried before a new
    // object is built.
    if (!obj || obj->IsBeingDestroyed()) {
        if (!TheAssets().HasTemplate(objectName)) {
            Log::Error("找不到名字为{}的物体", objectName);
            return nullptr;
        }
        obj = &Instantiate(objectName, GetNode());
    }
    obj->SetActive(true);
    return obj;
}

void ObjectPoolManager::DisappearObjectToPool(ObjectPoolSingle type, Handle<Node> obj, bool isTempObj) {
    Shelves& shelves = isTempObj ? temporary_ : normal_;
    if (ShelfOf(shelves, type) == nullptr)
        shelves.push_back({type});
    if (!obj) {
        Log::Error("exist null pool obj!");
        return;
    }
    obj->SetActive(false);
    obj->SetParent(GetNode());
    const Handle<PoolReturns> returns = obj->Get<PoolReturns>();
    // Raising the count makes the PooledHandles taken during the use that ends here test false.
    ++(returns ? *returns : obj->Add<PoolReturns>()).count;
    Queue& idle = ShelfOf(shelves, type)->idle;
    // A second return of an idle object must not queue it twice, or two users would be given the
    // same node.
    if (std::ranges::find(idle, obj, &Idle::obj) == idle.end())
        idle.push_back({obj, CGameTime::Instance().GetTimeStamp()});
}

std::uint32_t ReturnsToPool(const Node& node) {
    const Handle<PoolReturns> returns = node.Get<PoolReturns>();
    return returns ? returns->count : 0;
}

ObjectPoolManager::Shelf* ObjectPoolManager::ShelfOf(Shelves& shelves, ObjectPoolSingle kind) {
    const auto shelf = std::ranges::find(shelves, kind, &Shelf::kind);
    return shelf != shelves.end() ? &*shelf : nullptr;
}

void ObjectPoolManager::DestroyFirst(Shelves& shelves, Queue Shelf::*queue, bool onlyExpired) {
    const std::int64_t now = CGameTime::Instance().GetTimeStamp();
    for (Shelf& shelf : shelves) {
        Queue& entries = shelf.*queue;
        // The front entry is the oldest, so it alone is tested. With now at 1000, one stored at
        // 940 stays, since 60 <= 60, and one stored at 939 goes.
        if (entries.empty() || (onlyExpired && now - entries.front().storeTime <= tempObjStoreTime))
            continue;
        if (entries.front().obj)
            entries.front().obj->Destroy();
        entries.pop_front();
        return;
    }
}

void ObjectPoolManager::Trim() {
    // At 101 idle objects the oldest one moves; requests read only the idle queue, so it is not
    // handed out again.
    const auto moveOneSurplus = [](Shelf* shelf) {
        if (shelf == nullptr || shelf->idle.size() <= objCount)
            return;
        shelf->surplus.push_back(shelf->idle.front());
        shelf->idle.pop_front();
    };
    for (Shelf& shelf : normal_) {
        moveOneSurplus(&shelf);
        moveOneSurplus(ShelfOf(temporary_, shelf.kind));
    }
    // Each of these calls destroys at most one object, which spreads the work over many passes.
    // Idle normal objects do not expire.
    DestroyFirst(normal_, &Shelf::surplus, false);
    DestroyFirst(temporary_, &Shelf::surplus, true);
    DestroyFirst(temporary_, &Shelf::idle, true);
}

} // namespace ink
