/*
 * Pins down which collider pairs report, to which objects and in what order. A pair with a trigger
 * reports an enter and an exit to both sides; a solid pair reports one collision per touch, only
 * if a body is involved, and no end. Objects with a recorder write what they hear into the shared
 * log. Several tests switch off, destroy or spawn things from within a report, and the rest of
 * that step has to cope with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using physics_test::PhysicsScene;
using physics_test::Strings;
using platform::BoxCollider;
using platform::Collider;
using platform::GameObject;
using testing::UnorderedElementsAre;

using TriggerReports = PhysicsScene;

TEST_F(TriggerReports, ObjectPassingThroughATriggerEntersThenExitsOnBothSides) {
  BoxCollider& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
  BoxCollider& tile = Box("tile", {-4, 0, 0}, {1, 1, 1});
  Record(gate.gameObject());
  Record(tile.gameObject());

  std::vector<std::pair<float, Strings>> seen;
  // The half sizes add up to 1 + 0.5 = 1.5, so the boxes overlap at −1, 0 and 1. The enter belongs
  // to −1 and the exit to 2. Neither box has a body; a trigger needs none.
  for (float x = -4; x <= 4; x += 1) {
    tile.transform().localPosition.x = x;
    Run(1);
    // Only frames that reported something are kept, so the comparison also proves that the other
    // positions were silent.
    if (!log.empty()) seen.emplace_back(x, Reports());
  }
  const std::vector<std::pair<float, Strings>> expected{
      {-1.0f, {"gate: enter tile", "tile: enter gate"}},
      {2.0f, {"gate: exit tile", "tile: exit gate"}},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(TriggerReports, ChildColliderOfABodyReportsToTheBodyObjectToo) {
  BoxCollider& door = Box("door", {0, 0, 0}, {1, 1, 1}, true);
  GameObject& walker = Object("walker", {5, 0, 0});
  // The body sits on the walker and the collider on its child, so one contact concerns two objects
  // on this side.
  Body(walker).isKinematic = true;
  platform::SphereCollider& feet = Ball("feet", {0, 0, 0}, 0.25f, false, &walker);
  Record(door.gameObject());
  Record(walker);
  Record(feet.gameObject());

  walker.transform().localPosition.x = 0.5f;
  Run(1);
  // One contact gives three lines. The door is told about the collider's object, the feet, and not
  // about the walker that carries it.
  EXPECT_EQ(Reports(), (Strings{"door: enter feet", "feet: enter door", "walker: enter door"}));
  walker.transform().localPosition.x = 5.0f;
  Run(1);
  EXPECT_EQ(Reports(), (Strings{"door: exit feet", "feet: exit door", "walker: exit door"}));
}

TEST_F(TriggerReports, ColliderWhoseBodyIsRemovedGoesOnReportingAlone) {
  // Removes the body it sits with as soon as it hears of a contact.
  struct BodyDropper : platform::Behaviour {
    void OnTriggerEnter(Collider&) override {
      // Happens in the middle of reporting, while the contact still involves this body.
      gameObject().scene().Destroy(*gameObject().GetComponent<platform::Rigidbody>());
    }
  };
  BoxCollider& door = Box("door", {0, 0, 0}, {1, 1, 1}, true);
  GameObject& walker = Object("walker", {0, 0, 0});
  Body(walker);
  BoxCollider& feet = Box("feet", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, &walker);
  Record(door.gameObject());
  Record(walker);
  walker.AddComponent<BodyDropper>();
  Record(feet.gameObject());
  Run(1);
  // Dropping the body does not cut the step short: all three lines of the enter still arrive.
  EXPECT_EQ(Reports(), (Strings{"door: enter feet", "feet: enter door", "walker: enter door"}));

  // The body is freed by now; the contact it was part of ends without it.
  walker.transform().localPosition.x = 5;
  Run(1);
  // The feet still follow the walker as its child, but no body links their contacts to it any
  // more, so the walker hears no exit.
  EXPECT_EQ(Reports(), (Strings{"door: exit feet", "feet: exit door"}));
}

TEST_F(TriggerReports, SweptItemsSwitchedOffOnPickupAreMetOnceAndNeverLeave) {
  // The cleaner switches off whatever rubbish it meets, as a pickup does.
  struct Cleaner : platform::Behaviour {
    void OnTriggerEnter(Collider& other) override {
      met.push_back("enter " + other.gameObject().name());
      // Switching the collider off inside the enter report must drop both the item's own enter and
      // the later exit.
      if (other.gameObject().tag == "Rubbish") other.setEnabled(false);
    }
    void OnTriggerExit(Collider& other) override {
      met.push_back("exit " + other.gameObject().name());
    }
    Strings met;
  };
  // The cleaner is 1 wide and covers x from −0.5 to 0.5. It stays in place while the tile carries
  // the items through it.
  Cleaner& cleaner =
      Box("cleaner", {0, 0, 0}, {1, 4, 4}, true).gameObject().AddComponent<Cleaner>();
  GameObject& tile = Box("tile", {-10, 0, 0}, {12, 0.2f, 4}).gameObject();
  for (const auto& [name, x] : std::vector<std::pair<std::string, float>>{
           {"can", -3.0f}, {"bottle", 0.0f}, {"bag", 0.2f}, {"box", 3.0f}}) {
    // The items are children of the tile, so their x is an offset from it: the box starts at −10 +
    // 3 = −7 and arrives first, the can at −13 and arrives last.
    GameObject& item = Box(name, {x, 0.5f, 0}, {0.4f, 0.4f, 0.4f}, false, &tile).gameObject();
    item.tag = "Rubbish";
    Record(item);
  }
  // An item meets the cleaner within 0.5 + 0.2 = 0.7 of its centre. The box gets there in step 7,
  // the bottle (at 0) and the bag (at 0.2) both in step 10, and the can in step 13. The tile,
  // reaching 6.5, enters in step 4 and leaves in step 17.
  for (int frame = 0; frame < 40; ++frame) {
    tile.transform().localPosition.x += 1.0f;
    Run(1);
  }
  // The bottle and the bag arrive in the same step; the tile itself is no rubbish.
  EXPECT_EQ(cleaner.met, (Strings{"enter tile", "enter box", "enter bottle", "enter bag",
                                  "enter can", "exit tile"}));
  // gtest evaluates the streamed text only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.empty()) << "items switched off by the cleaner hear nothing: " << log.front();
}

// A strip tile: passing the create trigger spawns the next one, reaching
// the uninstall trigger removes it.
struct Tile : platform::Behaviour {
  explicit Tile(Strings& out) : out_(out) {}
  void OnTriggerExit(Collider& other) override {
    if (other.gameObject().tag == "CreateCollision") {
      out_.push_back(gameObject().name() + " left create");
      // Calling an empty std::function would throw, so a tile without a spawner just notes that it
      // left.
      if (spawn) spawn();
    }
  }
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject().tag == "UninstallCollison") {
      out_.push_back(gameObject().name() + " uninstalled");
      // The tile destroys its own object from inside a report, after its name has been written
      // down.
      gameObject().scene().Destroy(gameObject());
    }
  }
  std::function<void()> spawn;
  Strings& out_;
};

TEST_F(TriggerReports, TilesSpawnedAndDestroyedDuringReportsKeepTheStripGoing) {
  Box("create", {0, 0, 0}, {0.2f, 1, 1}, true).gameObject().tag = "CreateCollision";
  Box("uninstall", {-25, 0, 0}, {0.2f, 1, 1}, true).gameObject().tag = "UninstallCollison";
  int made = 0;
  // A named std::function, because the lambda hands a copy of itself to each tile it makes. It
  // captures by reference, so it has to stay alive while frames run.
  std::function<void()> spawnTile = [&] {
    BoxCollider& tile = Box("tile" + std::to_string(made++), {5, 0, 0}, {10, 0.2f, 1});
    tile.gameObject().AddComponent<Tile>(log).spawn = spawnTile;
  };
  spawnTile();

  // A tile meets either trigger within 5 + 0.1 = 5.1 of its centre. Tile 0 goes from 5 to −6 in
  // frame 11, leaves the create trigger and spawns tile 1; the next ones follow 11 frames apart,
  // in 22, 33 and 44. Tile 0 reaches the uninstall trigger at −20 in frame 25, and tile 1 in frame
  // 36. Tile 2 would get there in frame 47, after the loop ends.
  for (int frame = 1; frame <= 45; ++frame) {
    // Looked up afresh each frame, since tiles come and go during Run.
    for (Tile* tile : scene->FindObjectsOfType<Tile>()) tile->transform().localPosition.x -= 1;
    Run(1);
  }
  EXPECT_EQ(log, (Strings{"tile0 left create", "tile1 left create", "tile0 uninstalled",
                          "tile2 left create", "tile1 uninstalled", "tile3 left create"}));
  Strings alive;
  for (Tile* tile : scene->FindObjectsOfType<Tile>()) alive.push_back(tile->gameObject().name());
  EXPECT_EQ(alive, (Strings{"tile2", "tile3", "tile4"}));
}

TEST_F(TriggerReports, ReportAboutAColliderTakenOutByAnEarlierReceiverIsDropped) {
  // The gate hears first (it joined first) and destroys what it meets.
  struct Crusher : platform::Behaviour {
    void OnTriggerEnter(Collider& other) override {
      gameObject().scene().Destroy(other.gameObject());
    }
  };
  BoxCollider& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
  Record(gate.gameObject());
  gate.gameObject().AddComponent<Crusher>();
  Record(Box("crate", {0, 0, 0}, {1, 1, 1}).gameObject());
  Run(1);
  // The crate has a recorder too, but it is destroyed before its turn and so logs nothing.
  EXPECT_EQ(Reports(), (Strings{"gate: enter crate"}));
  // Two more frames show that the gate gets no late exit for the destroyed crate.
  Run(2);
  EXPECT_TRUE(log.empty());
}

// Ways of taking a collider out of the world, and of bringing it back.
struct SwitchOff {
  const char* name;
  bool onGate;  // switch the trigger's side rather than the passing one
  std::function<void(Collider&)> off;
  std::function<void(Collider&)> on;  // empty: no way back
};

class SwitchedOffColliders : public PhysicsScene, public testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchedOffColliders, LeaveWithoutExitAndEnterAnewOnlyWhenBackOn) {
  const SwitchOff& way = GetParam();
  // A shared parent, there for the cases that switch the parent off. Those take both colliders out
  // together.
  GameObject& road = Object("road", {0, 0, 0});
  BoxCollider& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true, &road);
  BoxCollider& tile = Box("tile", {0, 0, 0}, {1, 1, 1}, false, &road);
  Record(gate.gameObject());
  Record(tile.gameObject());
  Run(1);
  EXPECT_EQ(Reports(), (Strings{"gate: enter tile", "tile: enter gate"}));

  // The other side moves out and back in while this one is off (or gone).
  Collider& switched = way.onGate ? static_cast<Collider&>(gate) : tile;
  // The side being moved is not the one handed to `off`, so this reference stays good even when
  // the other is destroyed.
  glm::vec3& moving = (way.onGate ? tile : gate).transform().localPosition;
  way.off(switched);
  Run(2);
  // At 5 the boxes are well beyond their combined reach of 1.5. Neither this nor the way back may
  // report anything while one side is out.
  moving.x = 5;
  Run(2);
  moving.x = 0;
  Run(2);
  EXPECT_TRUE(log.empty()) << way.name << " still reports: " << log.front();
  // Destroyed colliders have no way back; for them the silence so far is the whole test.
  if (!way.on) return;

  // Back in the world it joins anew, which may change which side hears first.
  way.on(switched);
  Run(1);
  EXPECT_THAT(Reports(), UnorderedElementsAre("gate: enter tile", "tile: enter gate")) << way.name;
  moving.x = 5;
  Run(1);
  EXPECT_THAT(Reports(), UnorderedElementsAre("gate: exit tile", "tile: exit gate")) << way.name;
}

void Disable(Collider& c) {
  c.setEnabled(false);
}
void Enable(Collider& c) {
  c.setEnabled(true);
}
void Deactivate(Collider& c) {
  c.gameObject().SetActive(false);
}
void Activate(Collider& c) {
  c.gameObject().SetActive(true);
}
void DeactivateParent(Collider& c) {
  // Needs a collider whose object has a parent, as both boxes under the road do.
  c.gameObject().parent()->SetActive(false);
}
void ActivateParent(Collider& c) {
  c.gameObject().parent()->SetActive(true);
}
void DestroyObject(Collider& c) {
  c.gameObject().scene().Destroy(c.gameObject());
}
// Destroys the component alone; its object stays in the scene.
void DestroyCollider(Collider& c) {
  c.gameObject().scene().Destroy(c);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOffColliders,
    testing::Values(SwitchOff{"disabled", false, Disable, Enable},
                    SwitchOff{"trigger disabled", true, Disable, Enable},
                    SwitchOff{"object inactive", false, Deactivate, Activate},
                    SwitchOff{"trigger object inactive", true, Deactivate, Activate},
                    SwitchOff{"parent inactive", false, DeactivateParent, ActivateParent},
                    SwitchOff{"object destroyed", false, DestroyObject, {}},
                    SwitchOff{"trigger destroyed", true, DestroyObject, {}},
                    SwitchOff{"collider destroyed", false, DestroyCollider, {}}),
    [](const testing::TestParamInfo<SwitchOff>& info) {
      std::string name = info.param.name;
      // gtest does not accept spaces in parameter names, so "trigger disabled" becomes
      // "trigger_disabled".
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// Two solid boxes meeting, with bodies where the case says.
struct SolidPair {
  const char* name;
  bool bodyOnCar;
  bool bodyOnWall;
  // Applies to whichever of the two bodies the case creates; without a body it has no effect.
  bool kinematic;
  Strings reports;
};

class SolidContacts : public PhysicsScene, public testing::WithParamInterface<SolidPair> {};

TEST_P(SolidContacts, CollideOnceWhileTouchingWhenEitherHasABody) {
  const SolidPair& pair = GetParam();
  BoxCollider& wall = Box("wall", {0, 0, 0}, {1, 1, 1});
  BoxCollider& car = Box("car", {5, 0, 0}, {1, 1, 1});
  if (pair.bodyOnWall) Body(wall.gameObject()).isKinematic = pair.kinematic;
  if (pair.bodyOnCar) Body(car.gameObject()).isKinematic = pair.kinematic;
  Record(wall.gameObject());
  Record(car.gameObject());

  car.transform().localPosition.x = 0.5f;
  // Three frames of touching must still give one report per side, not one per frame.
  Run(3);
  EXPECT_EQ(Reports(), pair.reports);
  car.transform().localPosition.x = 5;
  Run(1);
  EXPECT_TRUE(log.empty()) << "solid pairs report no end";
  // Back from 5 to the wall's other side. The pair was apart for a frame, so this counts as a new
  // touch.
  car.transform().localPosition.x = -0.5f;
  Run(1);
  EXPECT_EQ(Reports(), pair.reports) << "meeting again collides again";
}

// The body named in a line is the other side's: with a body on the car only, the wall reads "body
// car" and the car reads "body none". Without any body the expected list is empty.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SolidContacts,
    testing::Values(SolidPair{"none", false, false, false, {}},
                    SolidPair{"car",
                              true,
                              false,
                              false,
                              {"wall: collide car body car", "car: collide wall body none"}},
                    SolidPair{"wall",
                              false,
                              true,
                              false,
                              {"wall: collide car body none", "car: collide wall body wall"}},
                    SolidPair{"both_kinematic",
                              true,
                              true,
                              true,
                              {"wall: collide car body car", "car: collide wall body wall"}}),
    [](const testing::TestParamInfo<SolidPair>& info) { return std::string(info.param.name); });

TEST_F(TriggerReports, CollisionNamesTheOtherColliderItsObjectAndTheBodyItMovesWith) {
  GameObject& car = Object("car", {0, 0, 0});
  // The car has the body but no collider; the bumper below has the collider but no body of its
  // own.
  Body(car);
  BoxCollider& bumper = Box("bumper", {0, 0, 0}, {1, 1, 1}, false, &car);
  Record(Box("end", {0.5f, 0, 0}, {1, 1, 1}).gameObject());
  Record(car);
  Record(bumper.gameObject());
  Run(1);
  // The bumper was made before the end box and reports first, followed by the car that holds its
  // body. The end box is told of the bumper as the collider and of the car as the body.
  EXPECT_EQ(Reports(), (Strings{"bumper: collide end body none", "car: collide end body none",
                                "end: collide bumper body car"}));
}

TEST_F(TriggerReports, PartsOfOneObjectOrOneBodyNeverMeetEachOther) {
  GameObject& item = Box("item", {0, 0, 0}, {1, 1, 1}).gameObject();
  item.AddComponent<platform::SphereCollider>().isTrigger = true;
  GameObject& body = Object("body", {3, 0, 0});
  // Hull and sensor are separate objects that overlap, and only the body they share keeps them
  // from reporting.
  Body(body);
  Box("hull", {0, 0, 0}, {1, 1, 1}, false, &body);
  Ball("sensor", {0, 0, 0}, 1.0f, true, &body);
  Record(item);
  Record(body);
  Run(2);
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(TriggerReports, PairTurningFromSolidToTriggerEndsOneContactAndBeginsAnother) {
  GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1}).gameObject();
  Body(car);
  BoxCollider& zone = Box("zone", {0.5f, 0, 0}, {1, 1, 1});
  Record(car);
  Record(zone.gameObject());
  Run(1);
  EXPECT_EQ(Reports(), (Strings{"car: collide zone body none", "zone: collide car body car"}));
  // Nothing moves in this test; only the kind of contact changes between steps.
  zone.isTrigger = true;
  Run(1);
  // The solid contact ends without a report, so only the new trigger contact shows.
  EXPECT_EQ(Reports(), (Strings{"car: enter zone", "zone: enter car"}));
  zone.isTrigger = false;
  Run(1);
  // The old contact is closed before the new one opens: both exits come ahead of the collisions
  // within the same step.
  EXPECT_EQ(Reports(), (Strings{"car: exit zone", "zone: exit car", "car: collide zone body none",
                                "zone: collide car body car"}));
}

TEST_F(TriggerReports, PlainSolidsMeetEveryTriggerAndBodyAcrossOtherSolidsInBetween) {
  // Along x: a trigger, two plain solids, a body's long bumper, and a third
  // plain solid starting inside it; every plain solid overlaps the next.
  Record(Box("gate", {0, 0, 0}, {1, 1, 1}, true).gameObject());
  Record(Box("a", {0.5f, 0, 0}, {1, 1, 1}).gameObject());
  // Covers x from 0.5 to 1.5 and so meets the gate only at the face x = 0.5. Touching counts as
  // overlapping, and the gate is expected to report it.
  Record(Box("b", {1.0f, 0, 0}, {1, 1, 1}).gameObject());
  GameObject& cart = Object("cart", {2.5f, 0, 0});
  Body(cart).isKinematic = true;
  // Covers x from 1 to 4: it touches `a` at x = 1 and overlaps `b` and `c`.
  Record(Box("bumper", {0, 0, 0}, {3, 1, 1}, false, &cart).gameObject());
  Record(Box("c", {1.6f, 0, 0}, {1, 1, 1}).gameObject());
  Run(1);
  // The order of the pairs is left open; what counts is that each line occurs exactly once. The
  // overlaps among `a`, `b` and `c` give no lines, as none of the three has a body.
  EXPECT_THAT(Reports(), testing::UnorderedElementsAreArray(Strings{
                             "gate: enter a", "a: enter gate", "gate: enter b", "b: enter gate",
                             "a: collide bumper body cart", "bumper: collide a body none",
                             "b: collide bumper body cart", "bumper: collide b body none",
                             "c: collide bumper body cart", "bumper: collide c body none"}));
}

}  // namespace
