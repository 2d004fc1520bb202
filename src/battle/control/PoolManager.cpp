/*
 * Keeps ready-made objects by pool name, so that they can be reused instead of created each time.
 * OnCreate builds the configured pools; Get then activates an idle object or makes a new one
 * within the limit, and Return deactivates it, resets it and puts it at the back of the queue.
 * Idle objects lie in a vector behind a moving head index, which all counting and taking must
 * respect.
 */
#include "battle/control/PoolManager.h"

#include "data/GameConfig.h"
#include "engine/physics/RigidBody.h"

namespace holdout {

PoolManager::ObjectPool::ObjectPool(const PoolConfig& definition, Object& root)
    : config(&definition), poolParent(root.AddChild(fmt::format("{}_Pool", definition.poolName))) {
    // CreateNewObject raises currentSize, which is what ends this loop.
    while (currentSize < config->initialSize) {
        Object& object = CreateNewObject();
        object.SetActive(false);
        pool.emplace_back(object);
    }
}

Object& PoolManager::ObjectPool::CreateNewObject() {
    Object& object = config->prefab->Instantiate(poolParent);
    object.SetName(fmt::format("{}_{}", config->poolName, currentSize++));
    return object;
}

Object* PoolManager::ObjectPool::TakeIdle() {
    Object* object = nullptr;
    while (!object && _head < pool.size()) object = pool[_head++];
    // Used-up entries are dropped once they make up half the vector: with 8 entries, the fourth
    // take erases 4 and moves the other 4 to the front. An erase thus never moves more entries
    // than have been passed, which keeps taking cheap on average.
    if (_head * 2 >= pool.size()) {
        pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(_head));
        _head = 0;
    }
    return object;
}

Object* PoolManager::ObjectPool::Get() {
    Object* object = TakeIdle();
    // currentSize includes the objects that are out, so with a maximum of 10 and all 10 in use the
    // caller gets null.
    if (!object && config->expandable && currentSize < config->maxSize) object = &CreateNewObject();
    if (!object) {
        Log::Warning("对象池 {} 已满，无法创建新对象！", config->poolName);
        return nullptr;
    }
    object->SetActive(true);
    // OnSpawn runs before the caller has placed the object, so it cannot rely on the final
    // position.
    if (auto* poolable = object->Get<IPoolable>()) poolable->OnSpawn();
    return object;
}

void PoolManager::ObjectPool::Return(Object* object) {
    // An object that is already marked for destruction must not enter the queue, or it could be
    // handed out again.
    if (!object || object->IsDoomed()) return;
    object->SetActive(false);
    // The parent changes before the position and rotation, so that their zeros are relative to the
    // pool's own parent.
    object->SetParent(poolParent);
    object->SetLocalPosition(Vec2(0));
    object->SetLocalRotation(0);
    ResetObject(*object);
    pool.emplace_back(object);
}

void PoolManager::ObjectPool::ResetObject(Object& object) {
    if (auto* body = object.Get<RigidBody>()) body->SetVelocity(Vec2(0));
    object.SetLocalScale(1);
    if (auto* poolable = object.Get<IPoolable>()) poolable->OnDespawn();
}

void PoolManager::ObjectPool::Clear() {
    while (Object* object = TakeIdle()) object->DestroyNow();
    // Objects still out no longer count towards the maximum, so the pool may create a full set
    // beside them.
    currentSize = 0;
}

std::string PoolManager::ObjectPool::GetInfo() const {
    return fmt::format("对象池: {}, 当前大小: {}, 可用对象: {}, 最大大小: {}", config->poolName, currentSize,
                       pool.size() - _head, config->maxSize);
}

void PoolManager::OnCreate() {
    SingletonMono::OnCreate();
    // The root must exist before the first CreatePool, which dereferences it. It is made even
    // without an asset, so pools can still be added later.
    poolRoot = GetObject().AddChild("PoolRoot");
    poolConfigAsset = GameConfig::PoolConfig();
    if (!poolConfigAsset) return;
    for (const PoolConfig& config : poolConfigAsset->poolConfig) CreatePool(config);
}

void PoolManager::CreatePool(const PoolConfig& config) {
    const std::string key = ToString(config.poolName);
    if (pools.contains(key)) {
        Log::Warning("对象池 {} 已存在！", key);
    } else if (!config.prefab) {
        Log::Error("对象池 {} 没有预制体！", key);
    } else {
        pools.try_emplace(key, config, *poolRoot);
    }
}

void PoolManager::CreatePool(std::string_view key, const Template* prefab, int initialSize, int maxSize,
                             bool expandable) {
    if (const auto name = ParseEnum<PoolName>(key)) {
        // The pool keeps a pointer to its definition. A deque leaves existing elements in place
        // when it grows at the end, which a vector would not.
        CreatePool(_ownConfigs.emplace_back(PoolConfig{*name, prefab, initialSize, maxSize, expandable}));
    } else {
        Log::Error("对象池名称 {} 无效！", key);
    }
}

PoolManager::ObjectPool* PoolManager::FindOrReport(std::string_view key) {
    const auto found = pools.find(key);
    if (found != pools.end()) return &found->second;
    Log::Error("对象池 {} 不存在！", key);
    return nullptr;
}

Object* PoolManager::Get(std::string_view key) {
    ObjectPool* pool = FindOrReport(key);
    return pool ? pool->Get() : nullptr;
}

void PoolManager::Return(std::string_view key, Object* object) {
    if (ObjectPool* pool = FindOrReport(key)) pool->Return(object);
}

void PoolManager::ClearPool(std::string_view key) {
    if (const auto found = pools.find(key); found != pools.end()) found->second.Clear();
}

void PoolManager::ClearAllPools() {
    for (auto& [key, pool] : pools) pool.Clear();
}

std::string PoolManager::GetPoolInfo(std::string_view key) const {
    const auto found = pools.find(key);
    return found != pools.end() ? found->second.GetInfo() : fmt::format("对象池 {} 不存在", key);
}

} // namespace holdout
