#include "framework/ReferencePool.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Immortal.h"
#include "framework/ReferenceCollection.h"
#include "framework/TypeName.h"

namespace holdout {
namespace {

using ReferenceCollection = ReferencePool::ReferenceCollection;

struct Pools {
    /// Shared, so that a collection outlives its removal by the `Clear` of an object that it is taking back.
    std::vector<std::shared_ptr<ReferenceCollection>> s_ReferenceCollections;
    bool s_EnableStrictCheck = false;
    /// Recursive: an object's `Clear` may release the objects that it holds.
    std::recursive_mutex s_Lock;

    auto Find(const std::type_info& type) {
        return std::ranges::find_if(s_ReferenceCollections,
                                    [&](const auto& one) { return one->ReferenceType() == type; });
    }

    std::shared_ptr<ReferenceCollection> Of(const std::type_info& type) {
        if (const auto known = Find(type); known != s_ReferenceCollections.end()) return *known;
        return s_ReferenceCollections.emplace_back(std::make_shared<ReferenceCollection>(type, s_EnableStrictCheck));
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

void ReferencePool::ClearAll() {
    const LockedPools pools;
    for (const auto& collection : std::exchange(pools->s_ReferenceCollections, {})) collection->RemoveAll();
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    const LockedPools pools;
    std::vector<ReferencePoolInfo> infos;
    for (const auto& collection : pools->s_ReferenceCollections) infos.push_back(collection->GetInfo());
    return infos;
}

std::shared_ptr<IReference> ReferencePool::Acquire(const ReferenceType* referenceType) {
    const LockedPools pools;
    const ReferenceType& type = Checked(referenceType);
    return pools->Of(type.id)->Acquire(type);
}

void ReferencePool::Release(std::shared_ptr<IReference> reference) {
    if (!reference) throw std::invalid_argument("reference");
    const LockedPools pools;
    const IReference& object = *reference;
    pools->Of(typeid(object))->Release(std::move(reference));
}

void ReferencePool::Add(const ReferenceType* referenceType, int count) {
    const LockedPools pools;
    const ReferenceType& type = Checked(referenceType);
    pools->Of(type.id)->Add(type, count);
}

void ReferencePool::Remove(const ReferenceType* referenceType, int count) {
    const LockedPools pools;
    pools->Of(Checked(referenceType).id)->Remove(count);
}

void ReferencePool::RemoveAll(const ReferenceType* referenceType) {
    const LockedPools pools;
    const ReferenceType& type = Checked(referenceType);
    const auto known = pools->Find(type.id);
    if (known == pools->s_ReferenceCollections.end()) return;
    const auto collection = *known;
    pools->s_ReferenceCollections.erase(known);
    collection->RemoveAll();
}

const ReferenceType& ReferencePool::Checked(const ReferenceType* type) {
    if (!type) throw std::invalid_argument("referenceType");
    if (EnableStrictCheck()) CheckPoolable(type);
    return *type;
}

void ReferencePool::CheckPoolable(const ReferenceType* type) {
    if (!type) throw ReferencePoolException("Reference type is invalid.");
    const auto require = [&](bool holds, std::string_view complaint) {
        if (!holds) throw ReferencePoolException(fmt::format("Reference type '{}{}", TypeName(type->id), complaint));
    };
    require(type->isConcreteClass, "' must be a non-abstract class.");
    require(type->implementsReference, "' must implement IReference interface.");
    require(type->create != nullptr, "' must have a public parameterless constructor.");
}

} // namespace holdout
