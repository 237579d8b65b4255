/*
 * Pins down when the scene calls the hooks of its behaviours, and in what order, as objects are
 * created, activated, reparented and destroyed. Most tests attach recorders that write into one
 * shared list, run some frames and compare the list with the expected sequence. Waking happens as
 * a component is added to an active object, starting and updating happen in frames, and freeing
 * waits for the end of a frame. Other tests cover templates, references, lookup by path or name,
 * and hooks that throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::Behaviour;
using platform::GameObject;
using platform::Ref;

// Writes every hook it receives, prefixed with its label, into a shared list.
class Recorder : public Behaviour {
 public:
  // The list is held by reference, so recorders on different objects write into one sequence and
  // their order relative to each other can be compared.
  Recorder(std::vector<std::string>& out, std::string label)
      : out_(out), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { out_.push_back(label_ + "." + hook); }
  std::vector<std::string>& out_;
  std::string label_;
};

using Strings = std::vector<std::string>;

class Lifecycle : public testing_support::Fresh {
 protected:
  Strings log;
};

TEST_F(Lifecycle, HooksRunInEngineOrderAcrossObjectsAndComponents) {
  GameObject& a = scene->CreateObject("a");
  a.AddComponent<Recorder>(log, "a1");
  a.AddComponent<Recorder>(log, "a2");
  GameObject& b = scene->CreateObject("b");
  b.AddComponent<Recorder>(log, "b1");
  // Awake and OnEnable run inside AddComponent, as a pair for each component, before the next one
  // is added. No frame has run yet, so there is no Start.
  EXPECT_EQ(log, (Strings{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b1.Awake",
                          "b1.OnEnable"}));
  log.clear();
  Run(1);
  // The frame goes through all objects once per phase: each Start comes before the first Update,
  // and each Update before the first LateUpdate.
  EXPECT_EQ(log, (Strings{"a1.Start", "a2.Start", "b1.Start", "a1.Update", "a2.Update", "b1.Update",
                          "a1.LateUpdate", "a2.LateUpdate", "b1.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesAtFirstActivation) {
  GameObject& parent = scene->CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = scene->CreateObject("child", &parent);
  // The child is itself active but sits under an inactive parent, which is enough to hold back
  // even Awake.
  child.AddComponent<Recorder>(log, "c");
  Run(2);
  EXPECT_TRUE(log.empty());

  parent.SetActive(true);
  EXPECT_EQ(log, (Strings{"c.Awake", "c.OnEnable"}));
  // Awake belongs to the first activation alone. Going off and on again adds just OnDisable and
  // OnEnable.
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(log, (Strings{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourWakesButNeitherEnablesNorUpdates) {
  GameObject& o = scene->CreateObject("o");
  {
    // Holds the hooks back until the end of the block, so the recorder is already disabled when it
    // wakes. Without it, AddComponent would run Awake and OnEnable before setEnabled is reached.
    platform::Scene::Construction building(*scene);
    o.AddComponent<Recorder>(log, "r").setEnabled(false);
  }
  Run(1);
  EXPECT_EQ(log, (Strings{"r.Awake"}));
  // Start was held back along with the updates, so it comes in the first frame after enabling,
  // ahead of that frame's Update.
  o.GetComponent<Recorder>()->setEnabled(true);
  Run(1);
  EXPECT_EQ(log, (Strings{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ConstructionHoldsAwakeUntilFieldsAreSet) {
  struct Configured : Behaviour {
    int value = 0;
    // The starting value tells failures apart: −1 means Awake never ran, 0 that it ran before the
    // field was set, and 7 is right.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  platform::Template recipe{"thing",
                            [](GameObject& root) { root.AddComponent<Configured>().value = 7; }};
  GameObject& made = scene->Instantiate(recipe);
  EXPECT_EQ(made.name(), "thing");
  EXPECT_EQ(made.GetComponent<Configured>()->seenInAwake, 7);
}

TEST_F(Lifecycle, ObjectsFromATemplateFollowItsNameAndKeepTheirOwn) {
  platform::Template recipe{"a name longer than a short string holds", [](GameObject&) {}};
  GameObject& first = scene->Instantiate(recipe);
  GameObject& second = scene->Instantiate(recipe);
  // Both objects came from the same recipe, so the checks below show that a new name stays with
  // the one object that was given it.
  second.setName("renamed");
  EXPECT_EQ(first.name(), "a name longer than a short string holds");
  EXPECT_EQ(second.name(), "renamed");
  EXPECT_EQ(recipe.name, "a name longer than a short string holds") << "renaming leaves the recipe";

  // Changing the recipe affects objects made from now on. The first object must keep its name, so
  // it cannot simply read whatever the recipe holds at the moment.
  recipe.name = "changed recipe";
  EXPECT_EQ(scene->Instantiate(recipe).name(), "changed recipe");
  EXPECT_EQ(first.name(), "a name longer than a short string holds");
}

TEST_F(Lifecycle, DestroyDeactivatesAtOnceAndFreesAtFrameEnd) {
  GameObject& parent = scene->CreateObject("parent");
  GameObject& child = scene->CreateObject("child", &parent);
  parent.AddComponent<Recorder>(log, "p");
  child.AddComponent<Recorder>(log, "c");
  // These references can still be asked after the objects are freed, when the plain C++ references
  // above must no longer be used.
  Ref<GameObject> parentRef(parent), childRef(child);
  Run(1);
  log.clear();

  // Destroying the parent takes the child with it. OnDisable runs within this call, parent first,
  // while OnDestroy waits for the end of the next frame that runs.
  scene->Destroy(parent);
  EXPECT_EQ(log, (Strings{"p.OnDisable", "c.OnDisable"}));
  EXPECT_TRUE(parentRef) << "freed only at the end of the frame";
  EXPECT_FALSE(child.activeInHierarchy());
  Run(1);
  // No Update or LateUpdate appears between the two pairs: an object waiting to be freed takes no
  // further part in frames.
  EXPECT_EQ(log, (Strings{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(scene->objects().empty());
}

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartNextFrame) {
  struct Spawner : Behaviour {
    Strings* log;
    bool done = false;
    void Update() override {
      // Without this the spawner would make another object in the second frame and upset the
      // expected list.
      if (done) return;
      done = true;
      gameObject().scene().CreateObject("late").AddComponent<Recorder>(*log, "late");
    }
  };
  scene->CreateObject("s").AddComponent<Spawner>().log = &log;
  Run(1);
  // The new object wakes at once, inside the Update that made it, but gets neither Start nor the
  // LateUpdate still to come in that same frame.
  EXPECT_EQ(log, (Strings{"late.Awake", "late.OnEnable"}));
  Run(1);
  EXPECT_EQ(log, (Strings{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                          "late.LateUpdate"}));
}

TEST_F(Lifecycle, FrameHooksFollowCreationOrderWhateverTheOrderOfAdding) {
  // `first` gets its frame behaviour after `second`, and from inside a hook.
  struct LateAdder : Behaviour {
    GameObject* target = nullptr;
    Strings* log = nullptr;
    void Update() override {
      if (!target) return;
      // Adds a behaviour to an earlier object while the frame is calling updates. Clearing the
      // target afterwards keeps this to a single time.
      target->AddComponent<Recorder>(*log, "first");
      target = nullptr;
    }
  };
  GameObject& first = scene->CreateObject("first");
  GameObject& second = scene->CreateObject("second");
  second.AddComponent<Recorder>(log, "second");
  auto& adder = scene->CreateObject("adder").AddComponent<LateAdder>();
  adder.target = &first;
  adder.log = &log;
  // The first of these frames does the adding and the second lets the new recorder start. Clearing
  // the log then leaves one settled frame to compare.
  Run(2);
  log.clear();
  Run(1);
  // The object created first is called first, although its recorder was added last.
  EXPECT_EQ(log,
            (Strings{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(Lifecycle, BehavioursWithOneFrameHookOfTheirOwnGetThatOneEveryFrame) {
  struct Early : Behaviour {
    Strings* log = nullptr;
    void Update() override { log->push_back(gameObject().name() + ".Update"); }
  };
  struct Late : Behaviour {
    Strings* log = nullptr;
    void LateUpdate() override { log->push_back(gameObject().name() + ".LateUpdate"); }
  };
  GameObject& late = scene->CreateObject("late");
  late.AddComponent<Late>().log = &log;
  GameObject& both = scene->CreateObject("both");
  // LateUpdate is added before Update on this object, yet the frame still runs the phases in their
  // own order. Within a phase, objects follow creation order, so its LateUpdate comes after that
  // of the late object.
  both.AddComponent<Late>().log = &log;
  both.AddComponent<Early>().log = &log;
  scene->CreateObject("early").AddComponent<Early>().log = &log;
  Run(1);
  log.clear();
  // Two frames are compared, so a hook that was dropped or called twice after the first one would
  // show.
  Run(2);
  const Strings frame{"both.Update", "early.Update", "late.LateUpdate", "both.LateUpdate"};
  Strings twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(log, twice);
}

TEST_F(Lifecycle, HookOutOfReachOfTheEngineStillRuns) {
  class Hidden : public Behaviour {
   public:
    explicit Hidden(Strings& out) : out_(out) {}

   private:
    // Being private blocks only calls that name it through Hidden. A virtual call through the base
    // class still arrives here, so the engine must not need access to the derived class's own
    // member.
    void Update() override { out_.push_back("hidden.Update"); }
    Strings& out_;
  };
  scene->CreateObject("o").AddComponent<Hidden>(log);
  Run(2);
  EXPECT_EQ(log, (Strings{"hidden.Update", "hidden.Update"}));
}

TEST_F(Lifecycle, DestroyedObjectsAreFreedInCreationOrderAndOnDestroyMayDestroyMore) {
  // `chain` destroys `victim` from its OnDestroy; the victim goes the same frame.
  struct Chain : Behaviour {
    GameObject* victim = nullptr;
    // Runs while the frame is already freeing objects, so the victim joins that work late and
    // still has to be finished in the same frame.
    void OnDestroy() override { gameObject().scene().Destroy(*victim); }
  };
  GameObject& a = scene->CreateObject("a");
  GameObject& keep = scene->CreateObject("keep");
  GameObject& b = scene->CreateObject("b");
  GameObject& victim = scene->CreateObject("victim");
  a.AddComponent<Recorder>(log, "a");
  keep.AddComponent<Recorder>(log, "keep");
  b.AddComponent<Recorder>(log, "b");
  victim.AddComponent<Recorder>(log, "victim");
  b.AddComponent<Chain>().victim = &victim;
  Ref<GameObject> keepRef(keep), victimRef(victim);
  Run(1);
  log.clear();

  // Destroyed in the opposite order to their creation, so the log can tell the two orders apart.
  scene->Destroy(b);
  scene->Destroy(a);
  Run(1);
  // OnDisable follows the order of the Destroy calls, OnDestroy the order of creation. The victim
  // still gets both updates, because it is destroyed only after the frame's updates are over, and
  // then it is disabled and freed in turn.
  EXPECT_EQ(log, (Strings{"b.OnDisable", "a.OnDisable", "keep.Update", "victim.Update",
                          "keep.LateUpdate", "victim.LateUpdate", "a.OnDestroy", "b.OnDestroy",
                          "victim.OnDisable", "victim.OnDestroy"}));
  EXPECT_FALSE(victimRef);
  ASSERT_TRUE(keepRef);
  ASSERT_EQ(scene->objects().size(), 1u);
  log.clear();
  Run(1);
  EXPECT_EQ(log, (Strings{"keep.Update", "keep.LateUpdate"}));
}

TEST_F(Lifecycle, ChildJoiningADestroyedParentGoesWithIt) {
  GameObject& parent = scene->CreateObject("parent");
  Run(1);
  scene->Destroy(parent);
  // The parent is marked as destroyed but not yet freed, so an object can still be created under
  // it.
  GameObject& late = scene->CreateObject("late", &parent);
  late.AddComponent<Recorder>(log, "late");
  GameObject& moved = scene->CreateObject("moved");
  // This object was made outside the dying parent. Moving it there is enough for it to be freed as
  // well, though Destroy is never called on it.
  moved.SetParent(&parent);
  Ref<GameObject> lateRef(late), movedRef(moved);
  Run(1);
  EXPECT_FALSE(lateRef);
  EXPECT_FALSE(movedRef);
  EXPECT_TRUE(scene->objects().empty());
  EXPECT_TRUE(log.empty()) << "under a dying parent it never woke, so it gets no hooks";
}

// OnDestroy hooks that reach into the hierarchy being freed: one puts a new
// object under its dying parent, another destroys its own still-living parent.
TEST_F(Lifecycle, HierarchyChangesFromOnDestroyLeaveNothingDangling) {
  struct Meddler : Behaviour {
    bool adopt = false;
    // Either branch changes the hierarchy while it is being freed. The first adds a child under a
    // parent on its way out, and the second destroys a parent that was to live on.
    void OnDestroy() override {
      GameObject* parent = gameObject().parent();
      if (adopt) {
        gameObject().scene().CreateObject("adopted", parent);
      } else {
        gameObject().scene().Destroy(*parent);
      }
    }
  };
  GameObject& dying = scene->CreateObject("dying");
  scene->CreateObject("child", &dying).AddComponent<Meddler>().adopt = true;
  GameObject& living = scene->CreateObject("living");
  GameObject& orphan = scene->CreateObject("orphan", &living);
  // Keeps adopt at false, so when the orphan is freed its hook destroys the living parent.
  orphan.AddComponent<Meddler>();
  Run(1);

  scene->Destroy(dying);
  scene->Destroy(orphan);
  Run(1);
  // One frame has to clear all five objects: the dying one with its child and the adopted
  // newcomer, and the orphan with its parent.
  EXPECT_TRUE(scene->objects().empty());
}

TEST_F(Lifecycle, ComponentDestroyRemovesOnlyThatComponent) {
  GameObject& o = scene->CreateObject("o");
  Recorder& first = o.AddComponent<Recorder>(log, "first");
  o.AddComponent<Recorder>(log, "second");
  Run(1);
  log.clear();
  // The destroyed component is disabled at once and freed at the end of the frame, after the
  // updates of the one that stays.
  scene->Destroy(first);
  Run(1);
  EXPECT_EQ(log,
            (Strings{"first.OnDisable", "second.Update", "second.LateUpdate", "first.OnDestroy"}));
  EXPECT_EQ(o.behaviours().size(), 1u);
}

TEST_F(Lifecycle, RefsWidenFreelyAndNarrowOnlyToWhatTheTargetIs) {
  GameObject& o = scene->CreateObject("o");
  Recorder& recorder = o.AddComponent<Recorder>(log, "r");
  const Ref<Behaviour> wide = Ref<Recorder>(recorder);
  EXPECT_EQ(wide.get(), &recorder);
  EXPECT_EQ(Ref<Recorder>(wide).get(), &recorder);
  // An empty reference narrows to another empty one. The exception further down is for a reference
  // that does point at a component, but one of the wrong class.
  EXPECT_EQ(Ref<Recorder>(Ref<Behaviour>()).get(), nullptr);

  struct Plain : platform::Component {};
  const Ref<platform::Component> plain(o.AddComponent<Plain>());
  EXPECT_THROW(Ref<Behaviour>{plain}, std::bad_cast) << "a component that is no behaviour";
}

TEST_F(Lifecycle, FindsADescendantByPathOneChildAtEachStep) {
  GameObject& root = scene->CreateObject("root");
  GameObject& window = scene->CreateObject("Window", &root);
  GameObject& close = scene->CreateObject("Close", &window);
  EXPECT_EQ(root.FindPath("Window"), &window);
  EXPECT_EQ(root.FindPath("Window/Close"), &close);
  EXPECT_EQ(root.FindPath("Window/Open"), nullptr);
  EXPECT_EQ(root.FindPath("Close"), nullptr) << "a grandchild is no child";
  // The window stays in memory until a frame ends, yet the path must no longer lead through it,
  // not even to its child.
  scene->Destroy(window);
  EXPECT_EQ(root.FindPath("Window/Close"), nullptr) << "an object being destroyed is gone";
}

TEST_F(Lifecycle, FindsByTypeAndName) {
  GameObject& hidden = scene->CreateObject("hidden");
  hidden.AddComponent<Recorder>(log, "h");
  hidden.SetActive(false);
  EXPECT_EQ(scene->FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(scene->FindObjectOfType<Recorder>(true), nullptr);
  // A search by name passes over inactive objects just as a search by type does.
  EXPECT_EQ(scene->Find("hidden"), nullptr);
  scene->CreateObject("shown");
  EXPECT_NE(scene->Find("shown"), nullptr);
}

}  // namespace

namespace {

TEST_F(Lifecycle, FailingHookIsLoggedAndOthersRunOn) {
  struct Failing : Behaviour {
    // Throwing here does not retire the behaviour: its Update is still called in the next frame
    // and leaves the second log line.
    void Awake() override { throw std::runtime_error("bad field"); }
    void Update() override { throw std::runtime_error("bad row"); }
  };
  platform::Template recipe{"broken", [&](GameObject& root) {
                              // Added before the recorder, so the failures happen first and the
                              // recorder's full set of hooks shows that the rest carried on.
                              root.AddComponent<Failing>();
                              root.AddComponent<Recorder>(log, "after");
                            }};
  scene->Instantiate(recipe);  // wakes inside a construction: must not end the process
  Run(1);
  EXPECT_EQ(log, (Strings{"after.Awake", "after.OnEnable", "after.Start", "after.Update",
                          "after.LateUpdate"}));
  // Stops the test if lines are missing, because the checks below index into the list.
  ASSERT_GE(platform::Log::Lines().size(), 2u);
  EXPECT_EQ(platform::Log::Lines()[0].text, "Awake of broken failed: bad field");
  EXPECT_EQ(platform::Log::Lines()[1].text, "Update of broken failed: bad row");
}

}  // namespace
