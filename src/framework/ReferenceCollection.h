#pragma once

#include <atomic>
#include <mutex>

#include <boost/circular_buffer.hpp>

#include "framework/ReferencePool.h"

namespace holdout {

/// The free objects of one type, and its counters. Safe on any thread; its lock is taken after the pool's, never
/// before.
class ReferencePool::ReferenceCollection {
public:
    ReferenceCollection(const std::type_info& type, bool enableStrictCheck)
        : m_ReferenceType(type), m_EnableStrictCheck(enableStrictCheck) {}

    const std::type_info& ReferenceType() const { return m_ReferenceType; }
    int UnusedReferenceCount() const;
    int UsingReferenceCount() const { return m_UsingReferenceCount; }
    int AcquireReferenceCount() const { return m_AcquireReferenceCount; }
    int ReleaseReferenceCount() const { return m_ReleaseReferenceCount; }
    int AddReferenceCount() const { return m_AddReferenceCount; }
    int RemoveReferenceCount() const { return m_RemoveReferenceCount; }
    ReferencePoolInfo GetInfo() const;

    // `type` tells how to make an object, and must be the collection's own.
    std::shared_ptr<IReference> Acquire(const holdout::ReferenceType& type);
    void Add(const holdout::ReferenceType& type, int count);

    template <Poolable T>
    std::shared_ptr<T> Acquire() {
        return std::static_pointer_cast<T>(Acquire(*holdout::ReferenceType::Of<T>()));
    }
    template <Poolable T>
    void Add(int count) {
        Add(*holdout::ReferenceType::Of<T>(), count);
    }

    void Release(std::shared_ptr<IReference> reference);
    void Remove(int count);
    /// Also zeroes the counters.
    void RemoveAll();

private:
    void RequireOwn(const holdout::ReferenceType& type) const;
    void Append(std::shared_ptr<IReference> reference);

    /// A ring, because a deque keeps allocating as its contents travel.
    boost::circular_buffer<std::shared_ptr<IReference>> m_References;
    mutable std::recursive_mutex _referencesLock;
    const std::type_info& m_ReferenceType;
    bool m_EnableStrictCheck;

    std::atomic<int> m_UsingReferenceCount = 0; ///< handed out and not yet released
    std::atomic<int> m_AcquireReferenceCount = 0;
    std::atomic<int> m_ReleaseReferenceCount = 0;
    std::atomic<int> m_AddReferenceCount = 0; ///< made, by `Add` or by an `Acquire` that found none free
    std::atomic<int> m_RemoveReferenceCount = 0;
};

} // namespace holdout
