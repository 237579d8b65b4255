/*
 * Owns the scene's objects and drives them through each frame. CreateNamed appends objects with
 * rising serials, Wake sends Awake and OnEnable and queues Start, and Step runs starts, frame
 * systems, updates, delayed calls and timed sequences in a fixed order. Destroy only marks objects
 * and switches them off; FreeDestroyed sends OnDestroy and releases them at the end of the frame,
 * so that pointers used in the frame's walks stay valid. Lists in serial order let freed objects
 * be taken out in one pass.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <atomic>

#include "platform/ClassWide.h"
#include "platform/audio/AudioOutput.h"
#include "platform/outside/OutsideDelivery.h"
#include "platform/scene/HookGuard.h"
#include "platform/time/Time.h"

namespace platform {

namespace {

ClassWide<Scene*> activeScene(nullptr);

bool BySerial(const GameObject* a, const GameObject* b) {
  return a->serial() < b->serial();
}

// Takes the doomed objects (by serial) out of a list kept in creation order,
// passing by the part made before the oldest of them.
template <class List, class ObjectOf>
void EraseDoomed(List& list, const std::vector<GameObject*>& doomed, ObjectOf objectOf) {
  if (doomed.empty()) return;
  // Both lists must be in serial order. With objects 1, 3, 4, 6, 7 and 9, of which 4 and 7 are
  // doomed, the search starts at 4 and the walk keeps 6 and 9.
  const auto from = std::lower_bound(
      list.begin(), list.end(), doomed.front()->serial(),
      [&](const auto& item, std::uint64_t serial) { return objectOf(item)->serial() < serial; });
  auto next = doomed.begin();
  const auto kept = std::remove_if(from, list.end(), [&](const auto& item) {
    // A frame loop lacks doomed objects that never joined it, so the cursor moves past serials
    // below the current one.
    const GameObject* object = objectOf(item);
    while (next != doomed.end() && (*next)->serial() < object->serial()) ++next;
    if (next == doomed.end() || *next != object) return false;
    // Past it at once: removing may free it, and only later ones are read.
    ++next;
    return true;
  });
  list.erase(kept, list.end());
}

}  // namespace

Scene::Scene() {
  *activeScene = this;
  system<OutsideDelivery>();
}

Scene::~Scene() {
  // Only roots are passed on, as Destroy marks their descendants; OnDisable hooks may add objects,
  // hence the index.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]->parent()) Destroy(*objects_[i]);
  }
  FreeDestroyed();
  if (*activeScene == this) *activeScene = nullptr;
}

std::size_t Scene::NextSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Scene* Scene::Active() {
  return *activeScene;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return CreateNamed(GameObject::MakeName(std::move(name)), parent);
}

GameObject& Scene::CreateNamed(GameObject::Name name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextSerial_++));
  GameObject& object = *objects_.back();
  if (parent) {
    object.SetParent(parent, false);
  }
  return object;
}

GameObject& Scene::Instantiate(const Template& recipe, GameObject* parent) {
  // Holds back Awake and OnEnable until the whole tree is built. A recipe that instantiates others
  // in its build only raises the depth, and the outermost construction wakes them all.
  Construction construction(*this);
  // The text is compared too, so that a recipe renamed after its first use gets a new shared name
  // while objects already made keep theirs.
  if (!recipe.sharedName || *recipe.sharedName != recipe.name) {
    recipe.sharedName = GameObject::MakeName(recipe.name);
  }
  GameObject& root = CreateNamed(recipe.sharedName, parent);
  if (recipe.build) recipe.build(root);
  return root;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  // Mark the whole subtree first so that the deactivation below sees it gone.
  const std::size_t first = doomed_.size();
  object.destroying_ = true;
  doomed_.push_back(&object);
  // The list grows as it is walked, so grandchildren are reached in turn; starting at the old size
  // leaves earlier subtrees alone.
  for (std::size_t i = first; i < doomed_.size(); ++i) {
    for (GameObject* child : doomed_[i]->children_) {
      if (child->destroying_) continue;
      child->destroying_ = true;
      doomed_.push_back(child);
    }
  }
  // One call covers the subtree, as it recurses. OnDisable runs now, while OnDestroy and the
  // freeing wait for FreeDestroyed.
  object.RefreshActivation();
  destroyQueued_ = true;
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour && behaviour->live_) {
    behaviour->live_ = false;
    RunHook("OnDisable", *behaviour, [&] { behaviour->OnDisable(); });
  }
  destroyedComponents_.emplace_back(component);
  destroyQueued_ = true;
}

Scene::Construction::Construction(Scene& scene) : scene_(scene) {
  ++scene_.constructionDepth_;
}

Scene::Construction::~Construction() {
  if (--scene_.constructionDepth_ > 0) return;
  // Behaviours wake in the order they were added; waking may add more.
  for (std::size_t i = 0; i < scene_.waking_.size(); ++i) {
    Behaviour* behaviour = scene_.waking_[i].get();
    // Hooks run earlier in this walk may have destroyed or deactivated it; if only deactivated,
    // Activate wakes it later.
    if (behaviour && behaviour->gameObject().activeInHierarchy() && !behaviour->destroying()) {
      scene_.Wake(*behaviour);
    }
  }
  scene_.waking_.clear();
}

void Scene::Wake(Behaviour& behaviour) {
  if (constructionDepth_ > 0) {
    waking_.emplace_back(behaviour);
    return;
  }
  if (!behaviour.awoken_) {
    // Set before the hook, so that a nested Wake cannot run Awake twice.
    behaviour.awoken_ = true;
    RunHook("Awake", behaviour, [&] { behaviour.Awake(); });
  }
  // Tested after Awake, which may have disabled or deactivated the behaviour. A disabled one still
  // gets Awake, but no OnEnable or Start for now.
  if (behaviour.enabled_ && !behaviour.live_ && behaviour.isActiveAndEnabled()) {
    behaviour.live_ = true;
    RunHook("OnEnable", behaviour, [&] { behaviour.OnEnable(); });
    QueueStart(behaviour);
  }
}

void Scene::QueueStart(Behaviour& behaviour) {
  if (behaviour.started_ || behaviour.startQueued_) return;
  behaviour.startQueued_ = true;
  starting_.emplace_back(behaviour);
}

void Scene::FrameLoop::Join(GameObject& object) {
  // Usually the newest object; an older one puts the list back in order
  // before the next walk (a walk in progress only reads up to its start size).
  if (!objects.empty() && objects.back()->serial() > object.serial()) unsorted = true;
  objects.push_back(&object);
}

void Scene::FrameLoop::Sort() {
  if (!unsorted) return;
  std::sort(objects.begin(), objects.end(), BySerial);
  unsorted = false;
}

void Scene::JoinFrameLoops(GameObject& object, const Behaviour& behaviour) {
  // The flag lists an object once however many of its behaviours update, since the walk visits
  // them all.
  if (behaviour.ownUpdate_ && !object.inUpdateLoop_) {
    object.inUpdateLoop_ = true;
    updating_.Join(object);
  }
  if (behaviour.ownLateUpdate_ && !object.inLateUpdateLoop_) {
    object.inLateUpdateLoop_ = true;
    lateUpdating_.Join(object);
  }
}

void Scene::List(Component& component) {
  // Freed entries read as null and must go before the search, which dereferences each one it
  // meets.
  std::erase_if(listed_, [](const Ref<Component>& c) { return !c; });
  const std::uint64_t serial = component.gameObject().serial();
  const auto after = std::upper_bound(
      listed_.begin(), listed_.end(), serial,
      [](std::uint64_t s, const Ref<Component>& c) { return s < c->gameObject().serial(); });
  listed_.insert(after, Ref<Component>(&component));
}

void Scene::RunStarts() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Behaviour* behaviour = starting_[i].get();
    if (!behaviour) continue;
    // Lowered even when Start is not run, so that a behaviour disabled meanwhile can queue again
    // at its next OnEnable.
    behaviour->startQueued_ = false;
    if (behaviour->started_ || !behaviour->live_) continue;
    behaviour->started_ = true;
    RunHook("Start", *behaviour, [&] { behaviour->Start(); });
  }
  starting_.clear();
}

template <bool Behaviour::*Owns, class Hook>
void Scene::ForEachActiveBehaviour(FrameLoop& loop, Hook hook) {
  loop.Sort();
  // Objects made during the walk join in the next frame.
  const std::size_t count = loop.objects.size();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject& object = *loop.objects[i];
    if (!object.activeInHierarchy_) continue;
    const std::size_t behaviours = object.behaviours_.size();
    for (std::size_t j = 0; j < behaviours && object.activeInHierarchy_; ++j) {
      Behaviour& behaviour = *object.behaviours_[j];
      if (behaviour.live_ && behaviour.started_ && behaviour.*Owns) hook(behaviour);
    }
  }
}

void Scene::Step(float dt) {
  Time::Advance(dt);
  RunStarts();
  RunPhase(FramePhase::Physics, dt);
  ForEachActiveBehaviour<&Behaviour::ownUpdate_>(
      updating_, [](Behaviour& b) { RunHook("Update", b, [&] { b.Update(); }); });
  invocations_.RunDue(Time::time());
  RunPhase(FramePhase::Services, dt);
  routines_.ResumeDue(Time::time(), Time::frameCount());
  RunPhase(FramePhase::Tweens, dt);
  ForEachActiveBehaviour<&Behaviour::ownLateUpdate_>(
      lateUpdating_, [](Behaviour& b) { RunHook("LateUpdate", b, [&] { b.LateUpdate(); }); });
  // Comes after all the walks, so that objects destroyed by a hook stay readable for the rest of
  // the frame.
  FreeDestroyed();
  commits_.FrameEnded();
}

void Scene::RunPhase(FramePhase phase, float dt) {
  // A system made while the phase runs waits for the next frame.
  auto& systems = phases_[static_cast<int>(phase)];
  const std::size_t count = systems.size();
  for (std::size_t i = 0; i < count; ++i) systems[i]->Run(dt);
}

void Scene::ApplicationPause(bool paused) {
  AudioOutput::Current().SetPaused(paused);
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (Behaviour* b : objects_[i]->behaviours_) {
      if (b->live_) RunHook("OnApplicationPause", *b, [&] { b->OnApplicationPause(paused); });
    }
  }
  commits_.Now();
}

void Scene::ApplicationQuit() {
  quitting_ = true;
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (Behaviour* b : objects_[i]->behaviours_) {
      if (b->live_) RunHook("OnApplicationQuit", *b, [&] { b->OnApplicationQuit(); });
    }
  }
  commits_.Now();
}

GameObject* Scene::Find(const std::string& name) const {
  for (const auto& object : objects_) {
    // Destroyed objects are inactive once Destroy returns, so they are not found even before being
    // freed. Among equal names the oldest wins.
    if (object->activeInHierarchy_ && object->name() == name) return object.get();
  }
  return nullptr;
}

void Scene::ReleaseChildren(GameObject& freed) {
  // Children that are not freed with it were put under it after it was
  // destroyed: they are destroyed too, and freed in the next round.
  auto& children = freed.children_;
  for (std::size_t i = 0; i < children.size();) {
    GameObject* child = children[i];
    if (child->freeing_) {
      ++i;
      continue;
    }
    Destroy(*child);
    // Cut loose before the parent is freed, so that the next round reads no dangling parent.
    child->parent_ = nullptr;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Scene::FreeDestroyed() {
  while (destroyQueued_) {
    // Lowered before any hook runs, so that a Destroy called from one raises it for another round.
    destroyQueued_ = false;
    // OnDestroy may destroy more; the loop takes those in the next round.
    for (std::size_t i = 0; i < destroyedComponents_.size(); ++i) {
      Component* component = destroyedComponents_[i].get();
      if (!component) continue;
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (behaviour && behaviour->awoken_) {
        RunHook("OnDestroy", *behaviour, [&] { behaviour->OnDestroy(); });
      }
      GameObject& owner = component->gameObject();
      if (behaviour) std::erase(owner.behaviours_, behaviour);
      std::erase_if(owner.components_, [&](const auto& c) { return c.get() == component; });
    }
    destroyedComponents_.clear();

    // Freed in creation order; OnDestroy may doom more, for the next round.
    freeingRound_.clear();
    // Swapping leaves doomed_ empty to collect new objects while this round's list stays unchanged
    // under the walks below.
    freeingRound_.swap(doomed_);
    const std::vector<GameObject*>& doomed = freeingRound_;
    std::sort(freeingRound_.begin(), freeingRound_.end(), BySerial);
    // All are marked before any is handled, so that ReleaseChildren can tell children leaving in
    // this round from those added late.
    for (GameObject* object : doomed) object->freeing_ = true;
    for (GameObject* object : doomed) {
      for (std::size_t j = 0; j < object->behaviours_.size(); ++j) {
        Behaviour* b = object->behaviours_[j];
        if (b->awoken_ && !b->destroying()) RunHook("OnDestroy", *b, [&] { b->OnDestroy(); });
      }
      routines_.StopAllOn(*object);
    }
    // A pass of its own, so that each OnDestroy above still finds the round's objects linked to
    // parents and children.
    for (GameObject* object : doomed) {
      ReleaseChildren(*object);
      // A parent freed in the same round takes its child list along, so only a surviving parent
      // needs the removal.
      if (object->parent_ && !object->parent_->freeing_) {
        std::erase(object->parent_->children_, object);
      }
    }
    for (FrameLoop* loop : {&updating_, &lateUpdating_}) {
      loop->Sort();
      EraseDoomed(loop->objects, doomed, [](GameObject* object) { return object; });
    }
    // Last, as objects_ owns the objects and erasing frees them, while the searches above still
    // read their serials.
    EraseDoomed(objects_, doomed, [](const auto& object) { return object.get(); });
  }
}

}  // namespace platform
