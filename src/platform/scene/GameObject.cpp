/*
 * Keeps an object's place in the hierarchy, its cached active state and its components in step
 * with the scene. SetActive, SetParent and the scene's Destroy all lead to RefreshActivation,
 * which recomputes the cached state from the parent's and wakes or disables behaviours where it
 * changed, then goes on to the children. Attach enters a new behaviour in the scene's frame loops
 * and wakes it if the object is active.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/HookGuard.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::Name GameObject::MakeName(std::string text) {
  return std::allocate_shared<const std::string>(RecyclingAllocator<std::string>(),
                                                 std::move(text));
}

GameObject::GameObject(Scene& scene, Name name, std::uint64_t serial)
    : scene_(scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // World values are read before the parent changes, as afterwards they would be worked out from
  // the new one.
  const glm::vec3 position = transform_.position();
  const glm::quat rotation = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  // A bare new object joining its parent changes no existing part's ancestry.
  if (!children_.empty() || !components_.empty()) ++scene_.hierarchyVersion_;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
    // The parent's scale multiplies the local one, so world scale 2 under a parent scaled 4
    // becomes 0.5.
    transform_.localScale = scale / parentScale;
  }
  RefreshActivation();
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (GameObject* child : children_) {
    if (!child->destroying_ && *child->name_ == name) return child;
  }
  return nullptr;
}

GameObject* GameObject::FindPath(const std::string& path) const {
  const GameObject* from = this;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = path.find('/', begin);
    // For "Window/Close" the first pass takes characters 0 to 5; the second starts at 7, finds no
    // slash, and substr cuts the oversized count at the end.
    GameObject* found = from->FindChild(path.substr(begin, end - begin));
    if (!found || end == std::string::npos) return found;
    from = found;
    begin = end + 1;
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, Behaviour* behaviour) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  if (behaviour) {
    behaviours_.push_back(behaviour);
    scene_.JoinFrameLoops(*this, *behaviour);
    if (activeInHierarchy_) scene_.Wake(*behaviour);
  }
}

void GameObject::ListInScene(Component& component) {
  scene_.List(component);
}

void GameObject::RefreshActivation() {
  const bool active =
      activeSelf_ && !destroying_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Children depend on their parent's cached state, so an unchanged one ends the walk here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (active) {
    Activate();
  } else {
    Deactivate();
  }
  // Index loops: hooks may add children or components while we walk.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

void GameObject::Activate() {
  for (std::size_t i = 0; i < behaviours_.size() && activeInHierarchy_; ++i) {
    if (!behaviours_[i]->destroying()) scene_.Wake(*behaviours_[i]);
  }
}

void GameObject::Deactivate() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->live_) {
      // Cleared before the hook, so that switching the object off again from inside it brings no
      // second OnDisable.
      b->live_ = false;
      RunHook("OnDisable", *b, [&] { b->OnDisable(); });
    }
  }
  scene_.routines().StopAllOn(*this);
}

}  // namespace platform
