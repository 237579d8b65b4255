/*
 * Checks that a CityScroller moves its object once per frame along an axis of that object's own.
 * The distance is the sum of the city speed for the current speed level, the temporary city speed
 * and the streetlamp bonus of the world. The fixture installs both tables and one ornaments
 * manager, and a parameterised test then runs frames and compares positions for every ScrollAxis
 * value. A last test covers the switch that turns movement off.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "city/CityObjTools.h"
#include "city/CityOrnamentsManager.h"
#include "city/CityScroller.h"
#include "core/PlayerProgress.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::GameObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

// City speeds 0.5 and 0.75, streetlamp bonuses 0.25 and 0.5, all exact in
// binary so that per-frame sums compare exactly.
class CityScrollerTest : public testing_support::Fresh {
 protected:
  // Both tables are installed before Init is called. The first expectations rely on level 1 for
  // speed and streetlamp, since nothing is stored yet.
  CityScrollerTest() {
    testing_support::InstallTable("LevelUpCitySpeedModel_Speed",
                                  {{1, 0.5f, 10.0f}, {2, 0.75f, 20.0f}});
    testing_support::InstallTable("LeevelStreetlampUpgrades_Decoration",
                                  {{1, 100.0f, 0.25f, 5.0f}, {2, 200.0f, 0.5f, 10.0f}});
    DataController::Instance().Init();
    scene->CreateObject("World_1").AddComponent<CityOrnamentsManager>().scenesType =
        WorldId::World_1;
  }

  // A mover turned a quarter about y, so that its own axes differ from the world's.
  CityScroller& MakeMover(ScrollAxis type, bool on = true) {
    GameObject& object = scene->CreateObject("Tile");
    // Without the turn, a mover using world axes would pass too. With it, own axis (-1, 0, 0)
    // comes out as (0, 0, 1) in the parent's space.
    object.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto& mover = object.AddComponent<CityScroller>();
    mover.Type = type;
    mover.switchTag = on;
    return mover;
  }
};

struct DriftCase {
  std::string name;
  ScrollAxis type;
  glm::vec3 ownAxis;
  friend void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }
};

class CityScrollerDrift : public CityScrollerTest, public testing::WithParamInterface<DriftCase> {};

TEST_P(CityScrollerDrift, MovesAlongItsOwnAxisByTheScrollDistanceEveryFrame) {
  const DriftCase& c = GetParam();
  CityScroller& mover = MakeMover(c.type);
  CityObjTools::SetTempCitySpeed(0.125f);
  const glm::quat turn = mover.transform().localRotation;

  Run(2, 1.0f / 60.0f);
  EXPECT_EQ(mover.pos, c.ownAxis);
  // Two frames of 0.5 + 0.125 + 0.25 = 0.875 each, so 1.75 units in all.
  ExpectNear(mover.transform().localPosition, turn * (c.ownAxis * 2.0f * (0.5f + 0.125f + 0.25f)));

  // Not scaled by the frame time; levels are read at every frame.
  PlayerProgress::Instance().SpeedLevel(2);
  platform::PlayerPrefs::SetInt("streetlamp_World_1", 2);
  CityObjTools::SetTempCitySpeed(0.0f);
  const glm::vec3 before = mover.transform().localPosition;
  // One frame of half a second still moves 0.75 + 0.5 = 1.25 units, the same as a short frame
  // would.
  Run(1, 0.5f);
  ExpectNear(mover.transform().localPosition - before, turn * (c.ownAxis * (0.75f + 0.5f)));
}

INSTANTIATE_TEST_SUITE_P(Types, CityScrollerDrift,
                         testing::Values(DriftCase{"x", ScrollAxis::x, {-1, 0, 0}},
                                         DriftCase{"y", ScrollAxis::y, {0, 1, 0}},
                                         DriftCase{"z", ScrollAxis::z, {0, 0, -1}},
                                         DriftCase{"None", ScrollAxis::None, {0, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CityScrollerTest, StandsStillWithItsSwitchOff) {
  CityScroller& mover = MakeMover(ScrollAxis::x, false);
  // Only the switch differs from the moving case, so an unchanged position is due to it alone.
  Run(10);
  EXPECT_EQ(mover.transform().localPosition, glm::vec3(0.0f));
}

}  // namespace
