/*
 * Manages the scene tree, the activity of its objects and the delivery of messages. A parent owns
 * its children, and each child points back to it with a plain pointer. Activation, reparenting and
 * new components of live objects also go through the world, while an inert object just changes its
 * own fields or refuses. A message passes from Post to Deliver, one object at a time.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

void Object::SetActive(bool value) {
    if (active == value || IsDestroyed()) return;
    active = value;
    if (!world) return;
    if (active) {
        world->Create(*this);
    } else {
        world->routines.StopAll(*this);
    }
}

void Object::SetActiveRecursively(bool value) {
    SetActive(value);
    // Waking may add children, so no iterator is kept across a call.
    std::size_t next = 0;
    while (next < children.size()) children[next++]->SetActiveRecursively(value);
}

Ref<Object> Object::Root() {
    return parent ? parent->Root() : this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent || dying) return;
    if (!world || (newParent && (!newParent->world || newParent->dying))) {
        throw std::logic_error("only live objects can be rearranged");
    }
    // Walks from the new parent to its root. Meeting this object on the way would close a loop and
    // cut the branch off from the tree.
    for (const Object* ancestor = newParent.Get(); ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) throw std::logic_error("an object cannot become its own descendant");
    }

    // The world pose has to be read before the relinking, since it is derived from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Quat oldFrame = parent ? parent->Rotation() : Quat();
    world->Link(world->Unlink(*this), newParent.Get());
    MarkMoved();
    if (keep == Keep::LocalPose) return;

    SetPosition(position);
    // When the parent's rotation is the same as before, the local one still holds. Leaving it
    // alone keeps Euler angles that SetRotation could drop through rounding.
    if (oldFrame != (parent ? parent->Rotation() : Quat())) SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0
        // the local value stays. Writing the field directly is enough, as SetPosition has marked
        // the object and nothing since has rebuilt its matrix.
        if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
    }
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    // For "Arm/Hand" the slash is at 3: a child named "Arm" is searched for "Hand", and if that
    // fails the next child named "Arm" is tried. Without a slash the whole path is the name.
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (const auto found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->MarkMoved();
    return *children.emplace_back(std::move(child));
}

Component& Object::AddComponent(const ClassInfo& kind) {
    Component& component = *components.emplace_back(kind.create());
    // Owner and class are set before the world hears of the component, because its callbacks may
    // use both and its constructor could not.
    component.owner = this;
    component.classInfo = &kind;
    if (world) {
        world->Enlist(component);
        world->Create(*this);
    }
    return component;
}

void Object::Post(const Letter& letter, Reach reach, Receiver receiver) {
    bool received = false;
    for (Object* object = this; object;) {
        // A handler may destroy the object, which cuts it from its parent.
        Object* const next = reach == Reach::Ancestors ? object->parent : nullptr;
        received |= object->Deliver(letter);
        object = next;
    }
    // One receiver anywhere along the way satisfies Required.
    if (!received && receiver == Receiver::Required) {
        LogError("message \"{}\" has no receiver on \"{}\"", letter.name.Text(), name);
    }
}

bool Object::Deliver(const Letter& letter) {
    if (!active || !world) return false;
    bool received = false;
    // The count is taken first, so a component that a handler adds misses this message. An index
    // stays valid when the vector grows, and the loop ends once a handler destroys the object.
    for (std::size_t i = 0, count = components.size(); i < count && !IsDestroyed(); ++i) {
        Component& component = *components[i];
        const ClassInfo::Handler* handler = component.classInfo->HandlerFor(letter.name);
        if (!handler) continue;
        // Set before the call, so a handler that throws still counts as a receiver.
        received = true;
        Guard(component, [&] {
            // The value travels as an untyped pointer, so a handler that declares a type needs
            // exactly that one. A handler without a type accepts any letter.
            if (handler->valueType && handler->valueType != letter.type) {
                throw std::logic_error(fmt::format("message \"{}\" lacks the value it needs", letter.name.Text()));
            }
            handler->invoke(component, handler->method, letter.value);
        });
    }
    return received;
}

}  // namespace engine
