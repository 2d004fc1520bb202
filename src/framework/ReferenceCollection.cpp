#include "framework/ReferenceCollection.h"

#include <algorithm>

namespace holdout {

int ReferencePool::ReferenceCollection::UnusedReferenceCount() const {
    const std::scoped_lock lock(_referencesLock);
    return static_cast<int>(m_References.size());
}

ReferencePoolInfo ReferencePool::ReferenceCollection::GetInfo() const {
    return {.Type = &ReferenceType(),
            .UnusedCount = UnusedReferenceCount(),
            .UsingCount = UsingReferenceCount(),
            .AcquireCount = AcquireReferenceCount(),
            .ReleaseCount = ReleaseReferenceCount(),
            .AddCount = AddReferenceCount(),
            .RemoveCount = RemoveReferenceCount()};
}

std::shared_ptr<IReference> ReferencePool::ReferenceCollection::Acquire(const holdout::ReferenceType& type) {
    RequireOwn(type);
    const std::scoped_lock lock(_referencesLock);
    if (m_References.empty()) Add(type, 1);
    ++m_AcquireReferenceCount;
    ++m_UsingReferenceCount;
    auto oldest = std::move(m_References.front());
    m_References.pop_front();
    return oldest;
}

void ReferencePool::ReferenceCollection::Release(std::shared_ptr<IReference> reference) {
    if (!reference) throw std::invalid_argument("reference");
    reference->Clear();
    const std::scoped_lock lock(_referencesLock);
    if (m_EnableStrictCheck && std::ranges::count(m_References, reference) > 0) {
        throw ReferencePoolException("The reference has been released already.");
    }
    Append(std::move(reference));
    ++m_ReleaseReferenceCount;
    --m_UsingReferenceCount;
}

void ReferencePool::ReferenceCollection::Add(const holdout::ReferenceType& type, int count) {
    RequireOwn(type);
    CheckPoolable(&type); // strict or not, there is no other way to make one
    const std::scoped_lock lock(_referencesLock);
    for (int i = 0; i < count; ++i, ++m_AddReferenceCount) Append(type.create());
}

void ReferencePool::ReferenceCollection::Remove(int count) {
    const std::scoped_lock lock(_referencesLock);
    for (int i = 0; i < count && !m_References.empty(); ++i, ++m_RemoveReferenceCount) m_References.pop_front();
}

void ReferencePool::ReferenceCollection::RemoveAll() {
    const std::scoped_lock lock(_referencesLock);
    m_References.clear();
    m_UsingReferenceCount = m_AcquireReferenceCount = m_ReleaseReferenceCount = 0;
    m_AddReferenceCount = m_RemoveReferenceCount = 0;
}

void ReferencePool::ReferenceCollection::RequireOwn(const holdout::ReferenceType& type) const {
    if (type.id != m_ReferenceType) throw ReferencePoolException("Type mismatch in ReferenceCollection.");
}

void ReferencePool::ReferenceCollection::Append(std::shared_ptr<IReference> reference) {
    if (m_References.full()) m_References.set_capacity(2 * m_References.capacity() + 1);
    m_References.push_back(std::move(reference));
}

} // namespace holdout
