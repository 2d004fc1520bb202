/*
 * The tree of objects is kept as child lists plus a list of roots in the World, and Link and
 * Unlink keep a node in the one that matches its parent. Changes to activity, parent or
 * construction end in RefreshActivity, which first sets the flags of the whole subtree and then
 * delivers the callbacks through DeliverActivity. Callbacks may re-enter these methods, so flags
 * are set before the calls they guard. Destruction is handed to the World, either queued by
 * Destroy or at once by DestroyNow.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) { return Create(std::move(name), parent, nullptr); }

Object& Object::Create(std::string name, Object* parent, const std::function<void(Object&)>& build) {
    auto* object = new Object(std::move(name));
    ++World::Get()._objectCount;
    object->Link(parent);
    if (build) {
        // While this is set the object counts as inactive, and so do children added by the
        // builder. Their callbacks wait for RefreshActivity below.
        object->_building = true;
        Log::Guard([&] { build(*object); });
        object->_building = false;
    }
    object->RefreshActivity();
    return *object;
}

void Object::Destroy() {
    // Keeps the object from being queued twice.
    if (_doomed) return;
    _doomed = true;
    World::Get()._doomed.emplace_back(this);
}

void Object::DestroyNow() {
    Object* self = this;
    World::Get().Destroy({&self, 1});
}

// The loop relies on DestroyNow detaching the child, which shortens the list.
void Object::DestroyChildrenNow() {
    while (!_children.empty()) _children.back()->DestroyNow();
}

bool Object::IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

void Object::KeepAcrossScenes() {
    if (_parent) SetParent(nullptr, Keep::World);
    _kept = true;
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Object::SetTag(std::string_view tag) {
    auto& tagged = World::Get()._tagged;
    // Must come before the tag changes, as the old tag names the list to leave. Setting the same
    // tag again moves the object to the end of its list.
    if (!_tag.empty()) std::erase(tagged[_tag], this);
    _tag = tag;
    if (!_tag.empty()) tagged[_tag].push_back(this);
}

void Object::FindAllWithTag(std::string_view tag, std::vector<Object*>& found) {
    found.clear();
    const auto& tagged = World::Get()._tagged;
    if (const auto entry = tagged.find(tag); entry != tagged.end()) {
        std::ranges::copy_if(entry->second, std::back_inserter(found), &Object::_active);
    }
}

Object* Object::FindWithTag(std::string_view tag) {
    std::vector<Object*> found;
    FindAllWithTag(tag, found);
    return found.empty() ? nullptr : found.front();
}

Object* Object::FindActive(bool (*matches)(const Object&)) {
    const auto search = [matches](const auto& self, std::span<Object* const> objects) -> Object* {
        for (Object* object : objects) {
            // Below an inactive object nothing is active, so the whole branch is skipped.
            if (!object->_active) continue;
            if (matches(*object)) return object;
            if (Object* found = self(self, object->Children())) return found;
        }
        return nullptr;
    };
    return search(search, World::Get().Roots());
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

void Object::SetParent(Object* parent, Keep keep) {
    if (_dead) return;
    // A loop of parents would make recursive walks such as Path and IsUnder endless.
    if (parent && parent->IsUnder(*this)) {
        Log::Error("不能把 {} 挂到它自己下面", Path());
        return;
    }
    // Read before unlinking, because world values depend on the old parent.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        const Vec2 inherited = parent ? parent->WorldScale() : Vec2(1);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 3 under a parent of scale 2 becomes 1.5 locally. If the parent's scale
        // is zero on either axis, no local scale can restore it and the old one stays.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
    }
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts the siblings without this object: in A B C, moving A to 1 gives B A C.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::_name);
    if (child == _children.end()) return nullptr;
    // Only the first child of a given name is followed; a namesake after it is not tried if the
    // rest of the path fails.
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

void Object::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    // The component lives on the heap, so this reference holds even if its callbacks add more
    // components and the list reallocates.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._hooks = hooks;
    DeliverActivity(added);
}

void Object::Link(Object* parent) {
    // Set first, because Siblings() picks the list by the parent. Unlink clears it last for the
    // same reason.
    _parent = parent;
    Siblings().push_back(this);
    Invalidate();
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    _parent = nullptr;
}

std::vector<Object*>& Object::Siblings() const { return _parent ? _parent->_children : World::Get()._roots; }

void Object::RefreshActivity() {
    // The whole subtree gets its flags first, so that no callback sees it half switched. The list is shared by
    // nested calls, each of which works on its own tail.
    auto& changed = World::Get()._switched;
    const std::size_t first = changed.size();
    PropagateActivity(changed);
    // The end is fixed beforehand: nested calls append past it and trim back to it. Access is by
    // index because their appending may move the storage.
    for (std::size_t i = first, end = changed.size(); i < end; ++i) {
        const auto& components = changed[i]->_components;
        for (std::size_t c = 0; c < components.size(); ++c) DeliverActivity(*components[c]); // NOLINT: it may grow
    }
    changed.resize(first);
}

void Object::PropagateActivity(std::vector<Object*>& changed) {
    const bool active = _activeSelf && !_building && !_dead && (!_parent || _parent->_active);
    // Children depend on this flag, so if it has not changed there is nothing to pass down.
    if (active == _active) return;
    _active = active;
    changed.push_back(this);
    if (!active) {
        // Routines stop here, before the OnDisable callbacks for this change are delivered.
        for (const auto& component : _components) component->StopRoutines();
    }
    for (Object* child : _children) child->PropagateActivity(changed);
}

// Any callback may switch things again, so each test reads the state as it is by then.
void Object::DeliverActivity(Component& component) {
    const Object& object = *component._object;
    if (object._active && !component._created) {
        // Set before the call, so that a nested delivery neither runs OnCreate again nor sends
        // OnEnable while it is still running.
        component._created = component._creating = true;
        World::Get().Enlist(component);
        Log::Guard([&] { component.OnCreate(); });
        component._creating = false;
    }
    // Worked out after OnCreate, which may have disabled the component; OnEnable is then not
    // called.
    const bool live = object._active && component._enabled;
    if (live == component._live || component._creating) return;
    // Recorded before the callback: if OnEnable deactivates its object, the nested delivery sees a
    // live component and calls OnDisable once.
    component._live = live;
    Log::Guard([&] { live ? component.OnEnable() : component.OnDisable(); });
}

} // namespace engine
