#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace holdout {

/// An object that the reference pool recycles.
class IReference {
public:
    virtual ~IReference() = default;
    /// Resets it, just before it goes back into its pool.
    virtual void Clear() = 0;
};

class ReferencePoolException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A type as a value, for callers that choose a pool at run time.
struct ReferenceType {
    const std::type_info& id;
    bool isConcreteClass;
    bool implementsReference;
    /// Null for a type that cannot be pooled.
    std::shared_ptr<IReference> (*create)();

    template <class T>
    static const ReferenceType* Of() {
        static const ReferenceType type{typeid(T), std::is_class_v<T> && !std::is_abstract_v<T>,
                                        std::derived_from<T, IReference>, Factory<T>()};
        return &type;
    }

private:
    template <class T>
    static decltype(create) Factory() {
        if constexpr (std::derived_from<T, IReference> && std::default_initializable<T>) {
            return []() -> std::shared_ptr<IReference> { return std::make_shared<T>(); };
        }
        return nullptr;
    }
};

/// One pool's counters at a moment.
struct ReferencePoolInfo {
    const std::type_info* Type = nullptr;
    int UnusedCount = 0;
    int UsingCount = 0;
    int AcquireCount = 0;
    int ReleaseCount = 0;
    int AddCount = 0;
    int RemoveCount = 0;
};

template <class T>
concept Poolable = std::derived_from<T, IReference> && std::default_initializable<T>;

/// Process-wide pools of small reusable objects, one per type, first in first out. Safe on any thread. Objects are
/// shared pointers, so one that is handed out outlives the removal of its pool.
///
/// A null type or object throws `std::invalid_argument`; other misuse throws `ReferencePoolException`.
class ReferencePool {
public:
    class ReferenceCollection;

    /// Checks types, and catches a second release in the pools made from now on.
    static void SetEnableStrictCheck(bool enable);
    static bool EnableStrictCheck();

    /// The number of pools.
    static int Count();
    /// In the order in which the pools were made.
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    static void ClearAll();

    template <Poolable T>
    static std::shared_ptr<T> Acquire() {
        return std::static_pointer_cast<T>(Acquire(ReferenceType::Of<T>()));
    }
    static std::shared_ptr<IReference> Acquire(const ReferenceType* referenceType);

    /// The object goes to the pool of its own type, whatever the pointer's.
    template <std::derived_from<IReference> T>
    static void Release(std::shared_ptr<T> reference) {
        if (const T* object = reference.get(); object && typeid(*object) == typeid(T)) Checked(ReferenceType::Of<T>());
        Release(std::shared_ptr<IReference>(std::move(reference)));
    }
    static void Release(std::shared_ptr<IReference> reference);

    template <Poolable T>
    static void Add(int count) {
        Add(ReferenceType::Of<T>(), count);
    }
    static void Add(const ReferenceType* referenceType, int count);

    /// Drops up to `count` free objects.
    template <Poolable T>
    static void Remove(int count) {
        Remove(ReferenceType::Of<T>(), count);
    }
    static void Remove(const ReferenceType* referenceType, int count);

    /// Forgets the type's pool with its free objects and its counters.
    template <Poolable T>
    static void RemoveAll() {
        RemoveAll(ReferenceType::Of<T>());
    }
    static void RemoveAll(const ReferenceType* referenceType);

private:
    /// Refuses null, and under strict checking a type that cannot be pooled.
    static const ReferenceType& Checked(const ReferenceType* type);
    static void CheckPoolable(const ReferenceType* type);
};

} // namespace holdout
