#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/control/IPoolable.h"
#include "data/Catalogues.h"
#include "framework/Singleton.h"

namespace holdout {

/// Owns the battle's pools of short-lived objects. A pool's key text is the name of its `PoolName`.
class PoolManager final : public SingletonMono<PoolManager> {
public:
    /// The objects of one template. The one that has been idle longest is handed out first.
    class ObjectPool {
    public:
        /// The definition must outlive the pool.
        ObjectPool(const PoolConfig& definition, Object& root);

        Object* Get();
        void Return(Object* object);
        /// Destroys the idle objects. Those that are out may still come back.
        void Clear();
        std::string GetInfo() const;

    private:
        Object& CreateNewObject();
        static void ResetObject(Object& object);
        Object* TakeIdle();

        /// The idle objects are those from `_head` on. Unlike a deque, it allocates nothing once it has grown.
        std::vector<Ref<Object>> pool;
        std::size_t _head = 0;
        const PoolConfig* config;
        Ref<Object> poolParent;
        int currentSize = 0; ///< objects made since the pool was built or last cleared
    };

    /// An active object, for the caller to place; null, with a log line, when the pool is unknown or exhausted.
    Object* Get(std::string_view key);
    Object* Get(PoolName name) { return Get(EnumName(name)); }
    /// Each object is given back once, to the pool that it came from.
    void Return(std::string_view key, Object* object);
    void Return(PoolName name, Object* object) { Return(EnumName(name), object); }

    /// The definition must outlive the manager. The first definition of a name wins.
    void CreatePool(const PoolConfig& config);
    void CreatePool(std::string_view key, const Template* prefab, int initialSize, int maxSize, bool expandable);
    void ClearPool(std::string_view key);
    void ClearAllPools();
    std::string GetPoolInfo(std::string_view key) const;

    void OnCreate() override;

private:
    ObjectPool* FindOrReport(std::string_view key);

    std::map<std::string, ObjectPool, std::less<>> pools;
    const PoolConfigAsset* poolConfigAsset = nullptr;
    Ref<Object> poolRoot;
    std::deque<PoolConfig> _ownConfigs; ///< of the pools that were made from arguments
};

} // namespace holdout
