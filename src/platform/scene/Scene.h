#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FrameSystem.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/store/CommitBatch.h"
#include "platform/time/Invocations.h"
#include "platform/time/Routines.h"

namespace platform {

// The loaded scene: owns every object and runs the frame loop. Creating a
// scene makes it the active one.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Active();

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& recipe, GameObject* parent = nullptr);
  // Deactivates at once; frees at the end of the frame (OnDestroy then).
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // While a construction is open, behaviours added to active objects wait
  // with Awake and OnEnable until it closes, so their fields can be set first.
  class Construction {
   public:
    explicit Construction(Scene& scene);
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

   private:
    Scene& scene_;
  };

  // One frame: time, Start, physics, Update, delayed calls, timed sequences,
  // tweens, LateUpdate, end-of-frame destruction, store commit.
  void Step(float dt);

  void ApplicationPause(bool paused);
  void ApplicationQuit();
  bool isQuitting() const { return quitting_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    return FirstObjectOfType<T>([](T*) { return true; }, includeInactive);
  }

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    ForEachObjectOfType<T>([&](T* t) { found.push_back(t); }, includeInactive);
    return found;
  }

  // Calls `visit` with each component of type T, as FindObjectsOfType lists
  // them, without making the list.
  template <class T, class Visit>
  void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const {
    FirstObjectOfType<T>(
        [&](T* t) {
          visit(t);
          return false;
        },
        includeInactive);
  }

  // The first component of type T, as FindObjectsOfType lists them, that
  // `matches`; the search stops there.
  template <class T, class Match>
  T* FirstObjectOfType(Match&& matches, bool includeInactive = false) const {
    if constexpr (kListedByScene<T>) {
      for (const Ref<Component>& listed : listed_) {
        Component* c = listed.get();
        if (!c) continue;
        const GameObject& object = c->gameObject();
        if (object.destroying() || (!includeInactive && !object.activeInHierarchy())) continue;
        T* t = c->template As<T>();
        if (t && !c->destroying() && matches(t)) return t;
      }
      return nullptr;
    }
    for (const auto& object : objects_) {
      if (object->destroying() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (const auto& c : object->components()) {
        T* t = c->template As<T>();
        if (t && !c->destroying() && matches(t)) return t;
      }
    }
    return nullptr;
  }

  // The first active object with this name.
  GameObject* Find(const std::string& name) const;

  // The scene's engine system of type T (constructed from the scene on first
  // use); it runs every frame in T::kPhase, in the order systems were made.
  template <class T>
  T& system() {
    const std::size_t slot = SystemSlot<T>();
    if (slot < systemsBySlot_.size() && systemsBySlot_[slot]) {
      return static_cast<T&>(*systemsBySlot_[slot]);
    }
    auto owned = std::make_unique<T>(*this);
    T& made = *owned;
    phases_[static_cast<int>(T::kPhase)].push_back(&made);
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = &made;
    systems_.push_back(std::move(owned));
    return made;
  }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Changes whenever an object holding components or children changes parent.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  Invocations& invocations() { return invocations_; }
  Routines& routines() { return routines_; }

 private:
  friend class GameObject;
  friend class Behaviour;

  // Runs Awake (once) and OnEnable for a behaviour that has just become active
  // and enabled, or holds it back while a construction is open.
  void Wake(Behaviour& behaviour);
  // Each system type's place in systemsBySlot_, the same in every scene:
  // systems are asked for every frame, so no lookup by type name.
  static std::size_t NextSystemSlot();
  template <class T>
  static std::size_t SystemSlot() {
    static const std::size_t slot = NextSystemSlot();
    return slot;
  }
  GameObject& CreateNamed(GameObject::Name name, GameObject* parent);
  void QueueStart(Behaviour& behaviour);
  // The walk of one hook: objects with a behaviour that has it, in creation
  // order once sorted.
  struct FrameLoop {
    std::vector<GameObject*> objects;
    bool unsorted = false;
    void Join(GameObject& object);
    void Sort();
  };
  void JoinFrameLoops(GameObject& object, const Behaviour& behaviour);
  void List(Component& component);
  void RunStarts();
  void FreeDestroyed();
  void ReleaseChildren(GameObject& freed);
  void RunPhase(FramePhase phase, float dt);
  // Calls `hook` with each started live behaviour whose flag `Owns` is set.
  template <bool Behaviour::*Owns, class Hook>
  void ForEachActiveBehaviour(FrameLoop& loop, Hook hook);

  std::vector<std::unique_ptr<GameObject>> objects_;  // in creation order
  // The frame loop walks only these: few objects have both hooks.
  FrameLoop updating_;
  FrameLoop lateUpdating_;
  // Destroyed objects waiting to be freed at the end of the frame.
  std::vector<GameObject*> doomed_;
  std::vector<GameObject*> freeingRound_;  // the doomed being freed; kept to reuse its storage
  std::vector<Ref<Behaviour>> waking_;
  std::vector<Ref<Behaviour>> starting_;
  std::vector<Ref<Component>> destroyedComponents_;
  // The components of listed classes in the order a search of the objects
  // meets them: by their object's creation, then as added to it.
  std::vector<Ref<Component>> listed_;
  Invocations invocations_;
  Routines routines_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;  // in creation order
  std::vector<FrameSystem*> systemsBySlot_;
  std::vector<FrameSystem*> phases_[3];
  CommitBatch commits_;
  int constructionDepth_ = 0;
  bool destroyQueued_ = false;
  bool quitting_ = false;
  std::uint64_t nextSerial_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace platform
