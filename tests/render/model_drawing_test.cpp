#include <gtest/gtest.h>

#include <string>

#include "OffscreenScene.h"
#include "platform/fx/Look.h"
#include "platform/fx/PointLight.h"
#include "platform/resources/ModelNeeds.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Sky.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::LookShape;
using render_testing::OffscreenScene;

// The camera ten units in front of the origin, looking along +z.
class ModelDrawing : public OffscreenScene {
 protected:
  ModelDrawing() {
    GameObject& view = scene->CreateObject("Main Camera");
    view.transform().setPosition({0.0f, 0.0f, -10.0f});
    camera = &view.AddComponent<platform::Camera>();
  }

  platform::Look& Add(const std::string& name, LookShape shape, glm::vec3 at, glm::vec3 size,
                      Color color) {
    GameObject& object = scene->CreateObject(name);
    object.transform().setPosition(at);
    auto& look = object.AddComponent<platform::Look>();
    look.shape = shape;
    look.size = size;
    look.color = color;
    return look;
  }

  // Drawn by a renderer made after the scene declared its models, as the game's is.
  render::Pixels DrawWithModels() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    render::SceneRenderer withModels;
    withModels.Draw(*scene, target);
    target.Present();
    return target.Read();
  }

  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

  platform::Camera* camera = nullptr;
};

// A model shows where its object is, its white faces in the look's tint and
// its own coloured parts in theirs; an object beside it on no model shows nothing.
TEST_F(ModelDrawing, AModelShowsItsFacesInTheLooksTintWhereItsObjectIs) {
  platform::Look& box = Add("box", LookShape::Model, {-1.5f, 0, 0}, glm::vec3(2.0f), {1, 0, 0, 1});
  box.model = "box";
  platform::ModelNeeds::Add("box");
  Add("unknown", LookShape::Model, {1.5f, 0, 0}, glm::vec3(2.0f), {0, 1, 0, 1}).model = "none";
  const render::Pixels pixels = DrawWithModels();
  // The box's front face, below its tape.
  const render::Rgba8 front = At(pixels, ScreenOf({-1.8f, -0.4f, -1.0f}));
  EXPECT_GT(front.r, 100);
  EXPECT_LT(front.g, 30);
  EXPECT_LT(front.b, 30);
  EXPECT_TRUE(render_testing::Near(At(pixels, ScreenOf({1.5f, -0.4f, -1.0f})),
                                   render::SceneRenderer::kBackground))
      << "a model no file holds shows nothing";
}

// At night the daylight dims every lit face alike, and a lamp's light
// brightens the ground round it, less and less out to its reach.
TEST_F(ModelDrawing, NightDimsTheWorldAndALampLightsAPoolRoundIt) {
  Add("ground", LookShape::Quad, {0, 0, 2}, {30, 30, 1}, {1, 1, 1, 1});
  const glm::vec2 under = ScreenOf({-2.0f, 0.0f, 2.0f});
  const glm::vec2 edge = ScreenOf({-2.0f + 2.0f, 0.0f, 2.0f});
  const glm::vec2 far = ScreenOf({3.0f, 3.0f, 2.0f});
  const render::Rgba8 day = At(Draw(), far);

  auto& sky = scene->CreateObject("Sky").AddComponent<platform::Sky>();
  sky.light = {0.3f, 0.3f, 0.5f, 1.0f};
  GameObject& lamp = scene->CreateObject("Lamp");
  lamp.transform().setPosition({-2.0f, 0.0f, 1.0f});
  auto& light = lamp.AddComponent<platform::PointLight>();
  light.color = {1.0f, 0.9f, 0.5f, 1.0f};
  light.range = 3.0f;
  const render::Pixels night = Draw();
  const render::Rgba8 dark = At(night, far);
  EXPECT_LT(dark.r, day.r - 60) << "the night dims what the lamp does not reach";
  EXPECT_GT(dark.b, dark.r) << "in the night's blue";
  const render::Rgba8 pool = At(night, under);
  const render::Rgba8 rim = At(night, edge);
  EXPECT_GT(pool.r, dark.r + 60) << "the lamp's pool";
  EXPECT_GT(pool.r, pool.b) << "in the lamp's warm colour";
  EXPECT_GT(pool.r, rim.r + 10) << "fading towards its reach";
  EXPECT_GT(rim.r, dark.r) << "but still lit inside it";
}

// A white model is never darker than the sky's light leaves a face turned
// from the sun, wherever in the world it stands.
TEST_F(ModelDrawing, AWhiteModelIsAtLeastAsBrightAsTheShadeWhereverItStands) {
  for (const glm::vec3 at : {glm::vec3(0.0f), glm::vec3(3.0f, 2.0f, 0.0f)}) {
    SCOPED_TRACE(at.x);
    GameObject& view = camera->gameObject();
    view.transform().setPosition(at + glm::vec3(0.0f, 0.0f, -10.0f));
    platform::Look& pine = Add("pine", LookShape::Model, at, glm::vec3(2.0f), {1, 1, 1, 1});
    pine.model = "pine";
    platform::ModelNeeds::Add("pine");
    const render::Rgba8 face = At(DrawWithModels(), ScreenOf(at + glm::vec3(0.0f, -0.9f, -0.7f)));
    EXPECT_GT(face.r, 185);
    scene->Destroy(pine.gameObject());
    scene->Step(0.0f);
  }
}

// The interface's camera (orthographic) shows a model in white light from
// in front, whatever the world's light: the hint hand stays white at night.
TEST_F(ModelDrawing, TheInterfacesCameraShowsModelsInWhiteLightFromTheFront) {
  camera->orthographic = true;
  camera->orthographicSize = 3.0f;
  scene->CreateObject("Sky").AddComponent<platform::Sky>().light = {0.3f, 0.3f, 0.5f, 1.0f};
  platform::Look& hand = Add("hand", LookShape::Model, {0, -1, 0}, glm::vec3(2.0f), {1, 1, 1, 1});
  hand.model = "hand";
  platform::ModelNeeds::Add("hand");
  // The back of the glove, above its curled fingers.
  const render::Rgba8 glove = At(DrawWithModels(), ScreenOf({0.4f, 0.5f, -1.0f}));
  EXPECT_GT(glove.r, 220);
  EXPECT_NEAR(glove.r, glove.b, 12) << "in white light, not the night's blue";
}

}  // namespace
