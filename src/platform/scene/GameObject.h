#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Recycler.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

// A scene object: name, tag, layer, active switch, place in the hierarchy, a
// transform and the components it owns. Created and freed only by its Scene.
// A class with `static constexpr bool kListedByScene = true` (few and looked
// for often, as cameras are) is listed by the scene as each is added, so
// that a search for one passes over no other object.
template <class T>
inline constexpr bool kListedByScene = requires {
  requires T::kListedByScene;
};

class GameObject : public Object {
 public:
  // Lists whose storage comes from the recycler, as the objects do.
  template <class T>
  using List = std::vector<T, RecyclingAllocator<T>>;

  // A name as objects hold it: shared with the template it came from, so that
  // making an object from a template copies no text.
  using Name = std::shared_ptr<const std::string>;
  static Name MakeName(std::string text);

  GameObject(Scene& scene, Name name, std::uint64_t serial);
  ~GameObject() override;

  Scene& scene() const { return scene_; }
  const std::string& name() const { return *name_; }
  void setName(std::string name) { name_ = MakeName(std::move(name)); }
  std::string tag = "Untagged";
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const List<GameObject*>& children() const { return children_; }
  // With `worldPositionStays` the object keeps its world placement; without it
  // its local values are kept and so its world placement follows the parent.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  GameObject* FindChild(const std::string& name) const;
  // The descendant at child names joined by '/' ("Window/Close"); null when a step is missing.
  GameObject* FindPath(const std::string& path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    // Made here as exactly a T, so lookups may learn per class.
    component.class_ = &Component::ClassOf<T>();
    Behaviour* behaviour = nullptr;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      behaviour = &component;
      behaviour->ownUpdate_ = OwnsUpdate<T>();
      behaviour->ownLateUpdate_ = OwnsLateUpdate<T>();
    }
    Attach(std::move(owned), behaviour);
    if constexpr (kListedByScene<T>) ListInScene(component);
    return component;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroying()) continue;
      if (auto* t = c->template As<T>()) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T* t) { found.push_back(t); });
    return found;
  }

  // Calls `visit` with each live component of type T, in the order added.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (const auto& c : components_) {
      if (auto* t = c->template As<T>(); t && !c->destroying()) visit(t);
    }
  }

  // This object and its descendants, depth first; inactive ones only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  const List<std::unique_ptr<Component>>& components() const { return components_; }
  const List<Behaviour*>& behaviours() const { return behaviours_; }
  std::uint64_t serial() const { return serial_; }

 private:
  friend class Scene;
  friend class Behaviour;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    ForEachComponent<T>([&](T* t) { found.push_back(t); });
    for (GameObject* child : children_) child->CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component, Behaviour* behaviour);
  void ListInScene(Component& component);
  // Brings the cached hierarchy state up to date below this object and runs
  // the activation or deactivation hooks where it changed.
  void RefreshActivation();
  void Activate();
  void Deactivate();

  Scene& scene_;
  Name name_;
  std::uint64_t serial_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool inUpdateLoop_ = false;
  bool inLateUpdateLoop_ = false;
  bool freeing_ = false;  // freed in the current round of the end of the frame
  GameObject* parent_ = nullptr;
  List<GameObject*> children_;
  List<std::unique_ptr<Component>> components_;
  List<Behaviour*> behaviours_;
};

}  // namespace platform
