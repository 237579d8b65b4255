/*
 * Draws small scenes off screen and checks the colours of chosen pixels. The fixture sets a camera
 * at z = -10 looking along +z; a test adds objects, calls Draw and reads pixels, many of them
 * found by projecting a world point with ScreenOf, so that the expected place follows the camera.
 * Points given to At count y up from the bottom, while the rows of Pixels count down from the top.
 * Plain reds, greens and blues let single channels tell which object was hit. The parametrised
 * suites vary creation order, sort order, particle space, text overlay or distance around one
 * scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "OffscreenScene.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Sky.h"
#include "platform/ui/TextMesh.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::LookShape;
using render::SceneRenderer;
using render_testing::Near;
using render_testing::OffscreenScene;
using render_testing::Shows;

constexpr render::Rgba8 kRed{255, 0, 0, 255};
constexpr render::Rgba8 kGreen{0, 255, 0, 255};
constexpr render::Rgba8 kBlue{0, 0, 255, 255};

class WorldDrawing : public OffscreenScene {
 protected:
  // Ten units in front of the origin, looking along +z: the origin lands in
  // the middle of the picture.
  WorldDrawing() : camera(AddCamera("Main Camera", {0.0f, 0.0f, -10.0f})) {}

  platform::Camera& AddCamera(const std::string& name, const glm::vec3& position) {
    GameObject& view = scene->CreateObject(name);
    view.transform().setPosition(position);
    return view.AddComponent<platform::Camera>();
  }

  platform::Look& AddLook(const std::string& name, LookShape shape, const glm::vec3& position,
                          const glm::vec3& size, const Color& color, int sortOrder = 0) {
    GameObject& object = scene->CreateObject(name);
    object.transform().setPosition(position);
    auto& look = object.AddComponent<platform::Look>();
    look.shape = shape;
    look.size = size;
    look.color = color;
    look.sortOrder = sortOrder;
    return look;
  }

  // Projects through the first camera, even in a test that adds a second one.
  glm::vec2 ScreenOf(const glm::vec3& world) const {
    return glm::vec2(camera.WorldToScreenPoint(world));
  }

  platform::Camera& camera;
};

struct OrderCase {
  const char* name;
  int nearSortOrder;
  int farSortOrder;
  bool nearMadeFirst;
};

class DrawOrder : public WorldDrawing, public testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, NearerHidesFartherWhateverTheOrderAndSortOrder) {
  const OrderCase c = GetParam();
  const auto near = [&] {
    AddLook("near", LookShape::Quad, {0, 0, 0}, {2, 2, 1}, {1, 0, 0, 1}, c.nearSortOrder);
  };
  const auto far = [&] {
    AddLook("far", LookShape::Quad, {0, 0, 5}, {6, 6, 1}, {0, 1, 0, 1}, c.farSortOrder);
  };
  // Both orders of creation are tried, since drawing in creation order without regard to depth
  // would still pass with the near quad made last.
  if (c.nearMadeFirst) {
    near();
    far();
  } else {
    far();
    near();
  }
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Shows(At(pixels, ScreenOf({0, 0, 0})), kRed));
  // Seen from z = -10 the near quad ends at 1/10 = 0.1 of its distance and the far one at 3/15 =
  // 0.2. This point lies at 2/15 = 0.13: past the near edge, still on the far quad.
  EXPECT_TRUE(Shows(At(pixels, ScreenOf({2, 2, 5})), kGreen)) << "the far quad's rim shows";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrder,
                         testing::Values(OrderCase{"MadeLater", 0, 0, false},
                                         OrderCase{"MadeFirst", 0, 0, true},
                                         OrderCase{"FartherHasHigherSortOrder", 0, 1, false},
                                         OrderCase{"NearerHasLowerSortOrder", -1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class SameDepth : public WorldDrawing, public testing::WithParamInterface<bool> {};

TEST_P(SameDepth, HigherSortOrderShowsOverLower) {
  const auto lower = [&] {
    AddLook("road", LookShape::Quad, {0, 0, 0}, {4, 4, 1}, {1, 0, 0, 1}, 0);
  };
  const auto higher = [&] {
    AddLook("mark", LookShape::Quad, {0, 0, 0}, {2, 2, 1}, {0, 0, 1, 1}, 1);
  };
  if (GetParam()) {
    higher();
    lower();
  } else {
    lower();
    higher();
  }
  const render::Pixels pixels = Draw();
  // The mark reaches 1 unit from the centre and the road 2, so the centre has both and 1.5 lies on
  // the road only. At equal depth the distance cannot choose, which leaves the sort order, and not
  // the order of creation, to decide.
  EXPECT_TRUE(Shows(At(pixels, ScreenOf({0, 0, 0})), kBlue));
  EXPECT_TRUE(Shows(At(pixels, ScreenOf({1.5f, 1.5f, 0})), kRed));
}

INSTANTIATE_TEST_SUITE_P(Creation, SameDepth, testing::Values(false, true), [](const auto& info) {
  return info.param ? "HigherMadeFirst" : "HigherMadeLater";
});

TEST_F(WorldDrawing, SeeThroughLookShowsWhatLiesBehindIt) {
  // The glass is made before the wall, yet has to be blended after it: drawn first, it would have
  // no red behind it to let through.
  AddLook("glass", LookShape::Quad, {0, 0, 0}, {2, 2, 1}, {0, 0, 1, 0.5f});
  AddLook("wall", LookShape::Quad, {0, 0, 5}, {6, 6, 1}, {1, 0, 0, 1});
  const render::Rgba8 pixel = At(Draw(), ScreenOf({0, 0, 0}));
  EXPECT_GT(pixel.r, 90) << testing::PrintToString(pixel);
  EXPECT_GT(pixel.b, 90) << testing::PrintToString(pixel);
}

TEST_F(WorldDrawing, LaterCameraDrawsOverEarlierOneAndInterfaceOverBoth) {
  AddLook("seen by the first", LookShape::Quad, {0, 0, 0}, {20, 20, 1}, {1, 0, 0, 1});
  AddCamera("second", {100, 0, -10});
  AddLook("seen by the second", LookShape::Quad, {100, 0, 0}, {2, 2, 1}, {0, 1, 0, 1});
  AddImage(ui, "badge", {0, 0, 20, 20}, {0, 0, 1, 1});
  const render::Pixels pixels = Draw();
  // Green in the middle comes from the second camera, 100 units to the side. Further up that
  // camera sees nothing, and the first one's red must survive there, so a later camera may not
  // wipe the colours already drawn.
  EXPECT_TRUE(Shows(At(pixels, {100, 150}), kGreen));
  EXPECT_TRUE(Shows(At(pixels, {100, 250}), kRed));
  EXPECT_TRUE(Near(At(pixels, {10, 10}), kBlue));
}

TEST_F(WorldDrawing, SphereIsADiscOfItsSizeWhereTheCameraSeesIt) {
  const glm::vec3 at{1.5f, -2.0f, 0.0f};
  AddLook("ball", LookShape::Sphere, at, glm::vec3(2.0f), {1, 0, 0, 1});
  const render::Pixels pixels = Draw();
  const glm::vec2 middle = ScreenOf(at);
  // Size 2 is the diameter, so a point one unit above the middle marks the rim. The probes sit 2
  // pixels inside and outside it, which leaves room for a soft edge.
  const float radius = glm::distance(middle, ScreenOf(at + glm::vec3(0, 1, 0)));
  EXPECT_TRUE(Shows(At(pixels, middle), kRed));
  EXPECT_TRUE(Shows(At(pixels, middle + glm::vec2(radius - 2.0f, 0)), kRed));
  EXPECT_TRUE(Near(At(pixels, middle + glm::vec2(radius + 2.0f, 0)), SceneRenderer::kBackground));
}

TEST_F(WorldDrawing, ChildIsDrawnWhereItsParentsPlacementPutsIt) {
  GameObject& arm = scene->CreateObject("arm");
  arm.transform().setPosition({1, 0, 0});
  arm.transform().setEulerAngles({0, 0, 90});
  arm.transform().localScale = glm::vec3(2.0f);
  GameObject& hand = scene->CreateObject("hand", &arm);
  // The parent scales (1, 0, 0) to (2, 0, 0), turns it by 90 degrees to (0, 2, 0) and moves it to
  // (1, 2, 0).
  hand.transform().localPosition = {1, 0, 0};
  auto& look = hand.AddComponent<platform::Look>();
  look.shape = LookShape::Sphere;
  look.size = glm::vec3(0.5f);
  look.color = {0, 0, 1, 1};
  const render::Pixels pixels = Draw();
  ASSERT_LT(glm::distance(hand.transform().position(), glm::vec3(1, 2, 0)), 1e-5f);
  EXPECT_TRUE(Shows(At(pixels, ScreenOf({1, 2, 0})), kBlue));
  // Size 0.5 doubled by the parent gives a radius of 0.5, so 0.4 above the middle is still inside;
  // unscaled, the radius of 0.25 would fall short.
  EXPECT_TRUE(Shows(At(pixels, ScreenOf({1, 2.4f, 0})), kBlue)) << "scaled up with its parent";
  // The hand would land here if its local position were merely added to the arm's.
  EXPECT_TRUE(Near(At(pixels, ScreenOf({2, 0, 0})), SceneRenderer::kBackground));
}

TEST_F(WorldDrawing, BoxShowsItsTopLitMoreThanItsFront) {
  // From above and in front, looking down at 45 degrees.
  camera.transform().setPosition({0, 10, -10});
  camera.transform().setEulerAngles({45, 0, 0});
  AddLook("crate", LookShape::Box, {0, 0, 0}, glm::vec3(4.0f), {1, 1, 1, 1});
  const render::Pixels pixels = Draw();
  // The crate reaches 2 units each way from the origin, so these are the middles of its top and of
  // the face towards the camera.
  const render::Rgba8 top = At(pixels, ScreenOf({0, 2, 0}));
  const render::Rgba8 front = At(pixels, ScreenOf({0, 0, -2}));
  EXPECT_GT(top.r, front.r);
  EXPECT_GT(front.r, 100);
  EXPECT_TRUE(top.r == top.g && top.g == top.b) << "a white box stays grey when shaded";
  // The line of sight through this point passes z = -2 at y = -3.3, below the crate's lower edge
  // at -2, and so meets nothing.
  EXPECT_TRUE(Near(At(pixels, ScreenOf({0, 0, -4})), SceneRenderer::kBackground));
}

TEST_F(WorldDrawing, GroundReachingBehindTheCameraIsCutNotDropped) {
  camera.transform().setPosition({0, 2, 0});
  camera.transform().setEulerAngles({20, 0, 0});
  // Turned flat, the quad runs from z = -100 to 100 with the camera above its middle. Corners
  // behind the camera have no usable projection, so the shape must be cut where it passes the
  // camera: leaving it out would lose the ground, and projecting it uncut could smear it over the
  // sky.
  platform::Look& ground =
      AddLook("ground", LookShape::Quad, {0, 0, 0}, {200, 200, 1}, {0, 1, 0, 1});
  ground.transform().setEulerAngles({90, 0, 0});  // flat on the ground, half of it behind
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Shows(At(pixels, {100, 5}), kGreen));
  EXPECT_TRUE(Near(At(pixels, {100, 295}), SceneRenderer::kBackground)) << "the sky stays clear";
}

TEST_F(WorldDrawing, NothingBehindTheCameraOrInactiveIsDrawn) {
  // With a radius of 25 around z = -20 this sphere reaches from -45 to 5 and encloses the camera.
  // Its middle is 10 units behind the camera, though, and nothing of it may show.
  AddLook("behind", LookShape::Sphere, {0, 0, -20}, glm::vec3(50.0f), {1, 0, 0, 1});
  AddLook("hidden", LookShape::Sphere, {0, 0, 0}, glm::vec3(2.0f), {1, 0, 0, 1})
      .gameObject()
      .SetActive(false);
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Near(At(pixels, {100, 150}), SceneRenderer::kBackground));
  EXPECT_TRUE(Near(At(pixels, {10, 10}), SceneRenderer::kBackground));
}

struct SpaceCase {
  const char* name;
  platform::SimulationSpace space;
  glm::vec3 seenAt;  // where the particle at (1, 0, 0) of an effect at (2, 0, 0) shows
};

class ParticleSpace : public WorldDrawing, public testing::WithParamInterface<SpaceCase> {};

TEST_P(ParticleSpace, ParticlesShowInTheirSimulationSpace) {
  const SpaceCase c = GetParam();
  GameObject& holder = scene->CreateObject("sparks");
  holder.transform().setPosition({2, 0, 0});
  auto& effect = holder.AddComponent<platform::ParticleEffect>();
  effect.playOnAwake = false;
  effect.simulationSpace = c.space;
  const platform::Particle spark{.position = {1, 0, 0},
                                 .remainingLifetime = 1.0f,
                                 .startLifetime = 1.0f,
                                 .color = {0, 0, 1, 1},
                                 .size = 0.6f};
  effect.SetParticles(std::span(&spark, 1));
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Near(At(pixels, ScreenOf(c.seenAt)), kBlue));
  // Where the particle would show in the other space: 2 + 1 = 3 with the holder's position added,
  // 1 without it.
  const glm::vec3 other =
      c.space == platform::SimulationSpace::Local ? glm::vec3(1, 0, 0) : glm::vec3(3, 0, 0);
  EXPECT_TRUE(Near(At(pixels, ScreenOf(other)), SceneRenderer::kBackground));
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, ParticleSpace,
    testing::Values(SpaceCase{"Local", platform::SimulationSpace::Local, {3, 0, 0}},
                    SpaceCase{"World", platform::SimulationSpace::World, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldDrawing, LineRunsThroughItsPointsAtItsWidth) {
  auto& line = scene->CreateObject("route").AddComponent<platform::LineRenderer>();
  line.positions = {{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}};
  line.width = 0.4f;
  line.color = {1, 0, 0, 1};
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Near(At(pixels, ScreenOf({0, 0, 0})), kRed));
  EXPECT_TRUE(Near(At(pixels, ScreenOf({3, 1.5f, 0})), kRed));
  EXPECT_TRUE(Near(At(pixels, ScreenOf({0, 0.6f, 0})), SceneRenderer::kBackground));
  // Half-way between the last point (3, 3) and the first (-3, 0), where a closing stroke would
  // run.
  EXPECT_TRUE(Near(At(pixels, ScreenOf({0, 1.5f, 0})), SceneRenderer::kBackground))
      << "an open line does not join its ends";
}

TEST_F(WorldDrawing, TextMeshIsCentredOnItsObject) {
  GameObject& number = scene->CreateObject("+12");
  number.transform().setPosition({-2, 2, 0});
  auto& text = number.AddComponent<platform::TextMesh>();
  text.text = "+12";
  text.size = 1.0f;
  text.color = platform::colors::black;
  const render::Pixels pixels = Draw();
  const glm::vec2 middle = ScreenOf({-2, 2, 0});
  glm::vec2 sum(0.0f);
  int ink = 0;
  for (int row = 0; row < pixels.height; ++row) {
    for (int x = 0; x < pixels.width; ++x) {
      const render::Rgba8 p = pixels.At(x, row);
      if (p.r < 60 && p.g < 60 && p.b < 60) {
        // Rows count from the top and screen points from the bottom, so the row is flipped to make
        // the average comparable with the projected middle.
        sum += glm::vec2(x, pixels.height - 1 - row);
        ++ink;
      }
    }
  }
  // Stops the test here when no text was drawn, which also keeps the average below from dividing
  // by zero.
  ASSERT_GT(ink, 20);
  EXPECT_LT(glm::distance(sum / static_cast<float>(ink), middle), 8.0f);
}

// A kerb in front of a text hides it, unless the text is drawn over the
// world; a rim shows round the letters where one is asked for.
struct OverWorldCase {
  const char* name;
  bool overWorld;
  bool outlined;
  bool inkSeen;
  bool rimSeen;
};

class TextInFrontOf : public WorldDrawing, public testing::WithParamInterface<OverWorldCase> {};

TEST_P(TextInFrontOf, AKerbHidesTheTextUnlessItIsDrawnOverTheWorld) {
  const OverWorldCase& c = GetParam();
  // Stands at z = -2, between the camera and the text at the origin. A white pixel is bright in
  // all channels, so the kerb counts neither as ink nor as rim.
  AddLook("kerb", LookShape::Quad, {0, 0, -2}, {30, 30, 1}, {1, 1, 1, 1});
  GameObject& number = scene->CreateObject("+12");
  auto& text = number.AddComponent<platform::TextMesh>();
  text.text = "+12";
  text.size = 2.0f;
  text.color = {0, 0, 1, 1};
  text.overWorld = c.overWorld;
  if (c.outlined) text.outline = {1, 0, 0, 1};
  const render::Pixels pixels = Draw();
  int ink = 0;
  int rim = 0;
  for (int row = 0; row < pixels.height; ++row) {
    for (int x = 0; x < pixels.width; ++x) {
      const render::Rgba8 p = pixels.At(x, row);
      if (p.b > 150 && p.r < 100 && p.g < 100) ++ink;
      if (p.r > 150 && p.g < 100 && p.b < 100) ++rim;
    }
  }
  EXPECT_EQ(ink > 20, c.inkSeen) << ink << " pixels of ink";
  EXPECT_EQ(rim > 20, c.rimSeen) << rim << " pixels of rim";
}

// The text in the world is outlined too, so the kerb has to hide the rim along with the letters.
INSTANTIATE_TEST_SUITE_P(Cases, TextInFrontOf,
                         testing::Values(OverWorldCase{"InTheWorld", false, true, false, false},
                                         OverWorldCase{"OverTheWorld", true, false, true, false},
                                         OverWorldCase{"OverTheWorldOutlined", true, true, true,
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the sun's light through `point` meets the plane z = `wall`: the sun
// is above, to the right and behind the camera.
glm::vec3 ShadowOn(float wall, const glm::vec3& point) {
  // The direction in which the light travels, away from the sun. It must match the sun the scene
  // is drawn with, or the test looks for shadows in the wrong place.
  const glm::vec3 along = -glm::normalize(glm::vec3(0.35f, 1.0f, -0.55f));
  // The step is chosen so that z lands on the wall. For (-1, 1, 0) and wall 2 it moves x by -0.35
  // * 2 / 0.55 = -1.27 and y by -2 / 0.55 = -3.64, which gives (-2.27, -2.64, 2). The light may
  // not run parallel to the wall, since along.z divides.
  return point + along * ((wall - point.z) / along.z);
}

TEST_F(WorldDrawing, ShadowFallsBehindItsCasterFrameAfterFrameAndFollowsIt) {
  AddLook("wall", LookShape::Quad, {0, 0, 2}, {30, 30, 1}, {1, 1, 1, 1});
  platform::Look& crate = AddLook("crate", LookShape::Box, {-1, 1, 0}, {1, 1, 1}, {1, 1, 1, 1});
  const glm::vec2 lit = ScreenOf({-3, 3, 2});
  const auto dark = [](render::Rgba8 shadowed, render::Rgba8 sunny) {
    return shadowed.r + 15 < sunny.r;
  };
  const glm::vec2 first = ScreenOf(ShadowOn(2, {-1, 1, 0}));
  // Several frames in a row, since a shadow could be right in the first and lost in a later one.
  for (int frame = 0; frame < 3; ++frame) {
    const render::Pixels pixels = Draw();
    EXPECT_TRUE(dark(At(pixels, first), At(pixels, lit)))
        << "frame " << frame << ": red " << int(At(pixels, first).r) << " against "
        << int(At(pixels, lit).r);
  }
  crate.transform().setPosition({2, 1, 0});
  const glm::vec2 moved = ScreenOf(ShadowOn(2, {2, 1, 0}));
  // The first frame after the move is drawn but not checked; the shadow has until the second to
  // follow.
  Draw();
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(dark(At(pixels, moved), At(pixels, lit)));
  EXPECT_FALSE(dark(At(pixels, first), At(pixels, lit))) << "the old place is in the sun again";
}

platform::Sky& AddSky(platform::Scene& scene, const Color& top, const Color& horizon) {
  auto& sky = scene.CreateObject("Sky").AddComponent<platform::Sky>();
  sky.top = top;
  sky.horizon = horizon;
  return sky;
}

TEST_F(WorldDrawing, SkyRunsFromTheActiveSkysHorizonUpToItsTop) {
  // An inactive world's sky shows nothing.
  AddSky(*scene, {1, 0, 0, 1}, {1, 0, 0, 1}).gameObject().SetActive(false);
  // Made second, so simply taking the first sky would show red where white is expected.
  AddSky(*scene, {0, 0, 1, 1}, {1, 1, 1, 1});
  const render::Pixels pixels = Draw();
  constexpr render::Rgba8 kWhite{255, 255, 255, 255};
  EXPECT_TRUE(Near(At(pixels, {kWidth / 2.0f, kHeight / 2.0f}), kWhite)) << "level with the eye";
  EXPECT_TRUE(Near(At(pixels, {kWidth / 2.0f, 5.0f}), kWhite)) << "below the horizon";
  // Horizon and top both have full blue, so red alone tells the mix: 255 at the horizon, falling
  // towards 0 at the top.
  const render::Rgba8 high = At(pixels, {kWidth / 2.0f, kHeight - 5.0f});
  EXPECT_GT(high.b, 240);
  EXPECT_LT(high.r, 150) << "30 degrees up the top colour has taken over most of the way";
  const render::Rgba8 middling = At(pixels, {kWidth / 2.0f, kHeight * 0.75f});
  EXPECT_GT(middling.r, high.r);
  EXPECT_LT(middling.r, 250);
}

struct FogCase {
  const char* name;
  float depth;  // in front of the camera
  int green;    // the haze's share of the pixel, in sRGB (the solid itself has none)
  bool redShows;
};

class Fog : public WorldDrawing, public testing::WithParamInterface<FogCase> {};

TEST_P(Fog, SolidsFadeIntoTheHorizonBetweenTheFogsDistances) {
  const FogCase c = GetParam();
  platform::Sky& sky = AddSky(*scene, {0, 0, 1, 1}, {0, 1, 0, 1});
  sky.fogStart = 20.0f;
  sky.fogEnd = 40.0f;
  // The camera is at z = -10, so depth - 10 puts the wall depth units away. Its size grows with
  // the distance, so it fills the same part of the picture in every case.
  AddLook("wall", LookShape::Quad, {0, 0, c.depth - 10.0f}, glm::vec3(c.depth), {1, 0, 0, 1});
  const render::Rgba8 pixel = At(Draw(), {kWidth / 2.0f, kHeight / 2.0f});
  // The wall has no green and the horizon is pure green, so green measures the fog. At depth 30
  // the share is (30 - 20) / (40 - 20) = 0.5 in linear light, which sRGB encodes as 0.735 * 255 =
  // 188.
  EXPECT_NEAR(pixel.g, c.green, 3);
  EXPECT_EQ(pixel.r > 40, c.redShows) << "red " << int(pixel.r);
}

INSTANTIATE_TEST_SUITE_P(Distances, Fog,
                         testing::Values(FogCase{"BeforeItsStart", 10.0f, 0, true},
                                         // Half-way: half the horizon's light, 0.5 in sRGB.
                                         FogCase{"HalfWay", 30.0f, 188, true},
                                         FogCase{"PastItsEnd", 60.0f, 255, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
