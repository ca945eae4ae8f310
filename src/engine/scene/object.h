#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/layer.h"
#include "engine/scene/message.h"

namespace engine {

class ClassInfo;
class Component;
class World;

template <class T>
const ClassInfo& ClassOf();

/// Whether a search through a subtree sees inactive objects.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene graph: a name, a transform, children and components.
class Object final : public Referent {
public:
    /// Makes an inert object, as templates hold them. For a live one, see CreateObject and Instantiate.
    explicit Object(std::string objectName);
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    /// Positive, and never used twice in a world.
    int InstanceId() const { return instanceId; }
    /// False for the parts of a template.
    bool IsLive() const { return world != nullptr; }

    /// The flag is the object's own: children neither follow it nor depend on it.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    void SetActiveRecursively(bool value);

    /// Lets this object's root, and so its whole tree, survive scene loads.
    void KeepAcrossScenes() { Root()->keptAcrossScenes = true; }

    // The hierarchy.

    Ref<Object> Parent() const { return parent; }
    /// The topmost ancestor, or the object itself.
    Ref<Object> Root();
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None when there is no such child.
    Ref<Object> Child(int index) const;
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// A direct child by name, or a deeper one by a path such as "Arm/Hand"; active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below this one, depth first; active or not.
    Ref<Object> FindDescendant(std::string_view descendantName) const;

    // The transform. Angles are degrees and read back in [0, 360).

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const { return parent ? Vec3(WorldMatrix()[3]) : localPosition; }
    void SetPosition(Vec3 position);
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    /// Sets the world x and y, and keeps the depth.
    void SetXY(Vec2 position);
    /// Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Moves along the object's own, turned axes.
    void Translate(Vec3 offset) { Move(Rotation() * offset); }

    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// Gives back the angles that were set, not merely equivalent ones.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    /// The object's own y and x axes in the world.
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    /// The product of all scales up to the root.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    // Components. A search by kind also matches derived classes; "in children" starts with the object itself.

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ClassInfo& kind);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        AppendComponents(matches);
        return matches;
    }
    template <class T>
    void AppendComponents(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match = IsSeen(inactive) ? GetComponent<T>() : nullptr;
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            match = (*child)->template GetComponentInChildren<T>(inactive);
        }
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        VisitTree([&](const Object& object) {
            if (object.IsSeen(inactive)) object.AppendComponents(matches);
        });
        return matches;
    }

    /// Visits this object and then its descendants, depth first. The visitor must not change the hierarchy.
    template <class Visitor>
    void VisitTree(Visitor&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const auto& child : children) child->VisitTree(visit);
    }

    // Messages reach the handlers of every component of an active object, at once and in component order.

    void Send(Message<> message, Receiver receiver = Receiver::Optional) { Post({message}, Reach::Self, receiver); }
    template <class V>
    void Send(Message<V> message, const std::type_identity_t<V>& value, Receiver receiver = Receiver::Optional) {
        Post({message, &value, TagOf<V>()}, Reach::Self, receiver);
    }
    /// To this object and then to each of its ancestors.
    void SendUpwards(Message<> message, Receiver receiver = Receiver::Optional) {
        Post({message}, Reach::Ancestors, receiver);
    }
    template <class V>
    void SendUpwards(Message<V> message, const std::type_identity_t<V>& value, Receiver receiver = Receiver::Optional) {
        Post({message, &value, TagOf<V>()}, Reach::Ancestors, receiver);
    }

private:
    friend class ObjectBuilder;
    friend class ObjectCloner;
    friend class World;

    enum class Reach { Self, Ancestors };

    struct Letter {
        MessageName name;
        const void* value = nullptr;
        TypeTag type = nullptr;
    };

    void Post(const Letter& letter, Reach reach, Receiver receiver);
    bool Deliver(const Letter& letter);
    bool IsSeen(Inactive inactive) const { return active || inactive == Inactive::Include; }
    Object& Adopt(std::unique_ptr<Object> child);
    void MarkMoved();

    World* world = nullptr;
    bool active = true;
    bool keptAcrossScenes = false;
    bool dying = false;
    Layer layer;
    int instanceId = 0;
    std::vector<std::unique_ptr<Component>> components;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles;
    bool hasEulerAngles = true;  // false once the rotation was set as a quaternion
    mutable bool moved = true;
    mutable Mat4 worldMatrix;

    std::string name;
    std::string tag;
};

}  // namespace engine
