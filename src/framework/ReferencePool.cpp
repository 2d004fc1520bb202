#include "framework/ReferencePool.h"

#include <algorithm>
#include <list>
#include <mutex>

#include <boost/circular_buffer.hpp>
#include <fmt/core.h>

#include "engine/core/Immortal.h"
#include "framework/TypeName.h"

namespace holdout {
namespace {

void CheckPoolable(const ReferenceType& type) {
    const auto refuse = [&](const char* need) {
        throw ReferencePoolException(fmt::format("Reference type '{}' must {}.", TypeName(type.id), need));
    };
    if (!type.isConcreteClass) refuse("be a non-abstract class");
    if (!type.implementsReference) refuse("implement IReference interface");
    if (!type.create) refuse("have a public parameterless constructor");
}

/// The free objects of one type, and its counters. Reached only under the pools' lock.
class ReferenceCollection {
public:
    ReferenceCollection(const std::type_info& type, bool strict) : m_EnableStrictCheck(strict), _info{.Type = &type} {}

    bool Holds(const std::type_info& type) const { return *_info.Type == type; }

    std::shared_ptr<IReference> Acquire(const ReferenceType& type) {
        if (m_References.empty()) Add(type, 1);
        ++_info.AcquireCount;
        ++_info.UsingCount;
        auto oldest = std::move(m_References.front());
        m_References.pop_front();
        return oldest;
    }

    void Release(std::shared_ptr<IReference> reference) {
        if (m_EnableStrictCheck && std::ranges::count(m_References, reference) > 0) {
            throw ReferencePoolException("The reference has been released already.");
        }
        Append(std::move(reference));
        ++_info.ReleaseCount;
        --_info.UsingCount;
    }

    void Add(const ReferenceType& type, int count) {
        CheckPoolable(type); // strict or not, there is no way to make one
        for (int i = 0; i < count; ++i, ++_info.AddCount) Append(type.create());
    }

    void Remove(int count) {
        for (int i = 0; i < count && !m_References.empty(); ++i, ++_info.RemoveCount) m_References.pop_front();
    }

    ReferencePoolInfo GetInfo() const {
        ReferencePoolInfo info = _info;
        info.UnusedCount = static_cast<int>(m_References.size());
        return info;
    }

private:
    void Append(std::shared_ptr<IReference> reference) {
        if (m_References.full()) m_References.set_capacity(2 * m_References.capacity() + 1);
        m_References.push_back(std::move(reference));
    }

    /// A ring, because a deque keeps allocating as its contents travel.
    boost::circular_buffer<std::shared_ptr<IReference>> m_References;
    bool m_EnableStrictCheck;
    ReferencePoolInfo _info;
};

struct Pools {
    std::list<ReferenceCollection> s_ReferenceCollections;
    bool s_EnableStrictCheck = false;
    /// Recursive: an object's `Clear` may release the objects that it holds.
    std::recursive_mutex s_Lock;

    ReferenceCollection& Of(const std::type_info& type) {
        for (ReferenceCollection& collection : s_ReferenceCollections) {
            if (collection.Holds(type)) return collection;
        }
        return s_ReferenceCollections.emplace_back(type, s_EnableStrictCheck);
    }

    const ReferenceType& Checked(const ReferenceType* type) const {
        if (!type) throw std::invalid_argument("referenceType");
        if (s_EnableStrictCheck) CheckPoolable(*type);
        return *type;
    }
};

/// The pools, locked for as long as this lives.
class LockedPools {
public:
    Pools* operator->() const { return &_pools; }

private:
    Pools& _pools = engine::Immortal<Pools>();
    std::scoped_lock<std::recursive_mutex> _lock{_pools.s_Lock};
};

} // namespace

void ReferencePool::SetEnableStrictCheck(bool enable) { LockedPools()->s_EnableStrictCheck = enable; }
bool ReferencePool::EnableStrictCheck() { return LockedPools()->s_EnableStrictCheck; }
int ReferencePool::Count() { return static_cast<int>(LockedPools()->s_ReferenceCollections.size()); }
void ReferencePool::ClearAll() { LockedPools()->s_ReferenceCollections.clear(); }

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    const LockedPools pools;
    std::vector<ReferencePoolInfo> infos;
    for (const auto& collection : pools->s_ReferenceCollections) infos.push_back(collection.GetInfo());
    return infos;
}

std::shared_ptr<IReference> ReferencePool::Acquire(const ReferenceType* referenceType) {
    const LockedPools pools;
    const ReferenceType& type = pools->Checked(referenceType);
    return pools->Of(type.id).Acquire(type);
}

void ReferencePool::Release(std::shared_ptr<IReference> reference) {
    if (!reference) throw std::invalid_argument("reference");
    const LockedPools pools;
    IReference& object = *reference;
    object.Clear();
    pools->Of(typeid(object)).Release(std::move(reference));
}

void ReferencePool::Add(const ReferenceType* referenceType, int count) {
    const LockedPools pools;
    const ReferenceType& type = pools->Checked(referenceType);
    pools->Of(type.id).Add(type, count);
}

void ReferencePool::Remove(const ReferenceType* referenceType, int count) {
    const LockedPools pools;
    pools->Of(pools->Checked(referenceType).id).Remove(count);
}

void ReferencePool::RemoveAll(const ReferenceType* referenceType) {
    const LockedPools pools;
    const ReferenceType& type = pools->Checked(referenceType);
    pools->s_ReferenceCollections.remove_if([&](const auto& collection) { return collection.Holds(type.id); });
}

} // namespace holdout
