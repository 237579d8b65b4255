#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/PlayerScene.h"
#include "content/SceneKit.h"
#include "content/WorldLooks.h"
#include "platform/fx/Look.h"
#include "platform/resources/ModelNeeds.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "render/FrameGather.h"
#include "render/GlyphAtlas.h"
#include "render/ModelFile.h"
#include "render/ModelLibrary.h"
#include "render/SdlLibrary.h"
#include "support/Fresh.h"

namespace {

using render::Model;
using render::ModelChannel;

const std::filesystem::path kModels = std::filesystem::path(CITYSWEEP_RESOURCE_DIR) / "models";

class ModelFiles : public testing_support::Fresh {
 protected:
  ModelFiles() { platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR); }
};

// What the whole game scene (every world, built now or later) declares
// loads, with the nodes and clips it relies on, and each clip lasts as
// long as the Animator state that plays it.
TEST_F(ModelFiles, EveryModelTheSceneAsksForLoadsWithItsNodesAndClips) {
  content::BuildPlayerScene(*scene);
  const std::vector<platform::ModelNeed>& needs = platform::ModelNeeds::All();
  render::ModelLibrary library;
  ASSERT_NO_THROW(library.Load(render::ModelFolder(), needs));

  struct Expected {
    const char* model;
    const char* clip;  // empty: none asked
    float seconds;
  };
  const Expected expected[] = {
      {"sweeper", "sweep", content::kSweepClipSeconds},
      {"machine", "sweep", content::kSweepClipSeconds},
      {"saloon", "roll", content::kRollSeconds},
      {"hatchback", "roll", content::kRollSeconds},
      {"van", "roll", content::kRollSeconds},
      {"bus", "roll", content::kRollSeconds},
      {"fountain", "spray", content::kSpraySeconds},
      {"streetlamp", "", 0.0f},
      {"busstop", "", 0.0f},
      {"tree", "", 0.0f},
      {"pine", "", 0.0f},
      {"bench", "", 0.0f},
      // Garbage of every world, those built later too.
      {"paper", "", 0.0f},
      {"bottle", "", 0.0f},
      {"can", "", 0.0f},
      {"bag", "", 0.0f},
      {"peel", "", 0.0f},
      {"box", "", 0.0f},
  };
  // Each world's buildings, those of worlds built later too.
  for (const content::WorldLook& look : content::WorldLooks()) {
    for (const char* kind : {"_shop", "_flats", "_tall", "_kiosk", "_landmark"}) {
      EXPECT_NE(library.Find(look.buildings + kind), nullptr) << look.buildings << kind;
    }
  }
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.model);
    const Model* model = library.Find(e.model);
    ASSERT_NE(model, nullptr) << "not declared by the scene";
    EXPECT_FALSE(model->meshes.empty());
    EXPECT_GT(model->radius, 0.0f);
    if (*e.clip == '\0') continue;
    const render::ModelClip* clip = model->FindClip(e.clip);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, e.seconds, 1e-3f);
    EXPECT_FALSE(clip->channels.empty());
  }
  // The sweeper's broom swings and its dust puffs in its sweep.
  const Model& sweeper = *library.Find("sweeper");
  for (const char* node : {"Broom", "BroomHead", "Dust"}) {
    const render::ModelNode* found = sweeper.FindNode(node);
    ASSERT_NE(found, nullptr) << node;
    const int index = static_cast<int>(found - sweeper.nodes.data());
    const render::ModelClip& sweep = *sweeper.FindClip("sweep");
    EXPECT_TRUE(
        std::ranges::any_of(sweep.channels, [&](const ModelChannel& c) { return c.node == index; }))
        << node << " is not animated";
  }
}

// Every committed model's faces are wound to face outwards, as the renderer
// skips those turned away from the camera: each mesh encloses a positive
// volume, counted with the winding's sign (faces wound at random, or all
// inwards, leave some meshes negative).
TEST_F(ModelFiles, EveryModelsFacesAreWoundOutwards) {
  for (const auto& entry : std::filesystem::directory_iterator(kModels)) {
    if (entry.path().extension() != ".glb") continue;
    const Model model = render::ReadModelFile(entry.path());
    for (std::size_t m = 0; m < model.meshes.size(); ++m) {
      const render::MeshData& mesh = model.meshes[m];
      float volume = 0.0f;
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
      }
      EXPECT_GT(volume, 0.0f) << entry.path().filename().string() << " mesh " << m;
    }
  }
}

// Four wheels on one shared mesh, turning a whole round in the clip.
TEST_F(ModelFiles, VehicleWheelsShareOneMeshAndTurnOnceRound) {
  for (const char* name : {"saloon", "hatchback", "van", "bus"}) {
    SCOPED_TRACE(name);
    const Model model = render::ReadModelFile(kModels / (std::string(name) + ".glb"));
    std::vector<int> wheelMeshes;
    for (const render::ModelNode& node : model.nodes) {
      if (node.name.starts_with("Wheel")) wheelMeshes.push_back(node.mesh);
    }
    ASSERT_EQ(wheelMeshes.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(wheelMeshes, [&](int m) { return m == wheelMeshes[0]; }));
    const render::ModelClip& roll = *model.FindClip("roll");
    std::vector<glm::mat4> start;
    std::vector<glm::mat4> half;
    std::vector<glm::mat4> end;
    render::PoseNodes(model, &roll, 0.0f, start);
    render::PoseNodes(model, &roll, roll.length / 2.0f, half);
    render::PoseNodes(model, &roll, roll.length, end);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
      if (!model.nodes[i].name.starts_with("Wheel")) continue;
      // A point on the tyre: on the other side half-way, back where it was at the end.
      const glm::vec4 rim(0.1f, 0.0f, 0.0f, 1.0f);
      EXPECT_LT(glm::distance(start[i] * rim, end[i] * rim), 1e-3f);
      EXPECT_NEAR(glm::distance(start[i] * rim, half[i] * rim), 0.2f, 1e-3f);
    }
  }
}

// A model file that is missing or damaged is refused with its name and the fault.
TEST_F(ModelFiles, AMissingOrDamagedFileIsRefusedNamingIt) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "citysweep-models";
  std::filesystem::create_directories(dir);
  std::ifstream in(kModels / "bus.glb", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* file;
    std::string bytes;
    bool write;
  };
  const Case cases[] = {
      {"absent.glb", "", false},
      {"empty.glb", "", true},
      {"text.glb", "not a model at all", true},
      {"cut.glb", whole.substr(0, whole.size() / 2), true},
      {"headless.glb", whole.substr(12), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = dir / c.file;
    std::filesystem::remove(file);
    if (c.write) std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      render::ReadModelFile(file);
      ADD_FAILURE() << "read without complaint";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
  // The library says which need a good file does not meet.
  render::ModelLibrary library;
  try {
    library.Load(kModels, {{"bus", {"Wheel0L"}, {"spin"}}});
    ADD_FAILURE() << "loaded without the clip asked for";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("bus.glb"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("\"spin\""), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

// A child node placed under a parent whose clip turns it: the pose composes
// the two, plays between keys along the shorter arc, and holds past the end.
TEST(ModelPose, ComposesParentsAndPlaysKeysAlongTheShorterArc) {
  Model model;
  model.nodes.push_back({"Arm", -1, -1, {0, 1, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f)});
  model.nodes.push_back({"Hand", 0, -1, {2, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f)});
  render::ModelClip clip{"turn", 2.0f, {}};
  ModelChannel turn{0, ModelChannel::Path::Rotation, {0.0f, 2.0f}, {}};
  // From no turn to 90 degrees about y, the second key written as its
  // opposite quaternion: the same turn, which must not go the long way.
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  turn.values = {{0, 0, 0, 1}, {-quarter.x, -quarter.y, -quarter.z, -quarter.w}};
  clip.channels.push_back(turn);
  clip.channels.push_back(
      {1, ModelChannel::Path::Scale, {0.0f, 2.0f}, {{1, 1, 1, 0}, {3, 3, 3, 0}}});

  struct Case {
    float seconds;
    glm::vec3 hand;
    float scale;
  };
  const float half = std::sqrt(2.0f);
  const Case cases[] = {
      {-1.0f, {2, 1, 0}, 1.0f},  // held at the first key
      {0.0f, {2, 1, 0}, 1.0f},
      {1.0f, {half, 1, -half}, 2.0f},  // half of the quarter turn, the short way
      {2.0f, {0, 1, -2}, 3.0f},
      {5.0f, {0, 1, -2}, 3.0f},  // held at the last
  };
  std::vector<glm::mat4> poses;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    render::PoseNodes(model, &clip, c.seconds, poses);
    const glm::vec3 hand(poses[1][3]);
    EXPECT_LT(glm::distance(hand, c.hand), 1e-4f) << hand.x << " " << hand.y << " " << hand.z;
    EXPECT_NEAR(glm::length(glm::vec3(poses[1][0])), c.scale, 1e-4f);
  }
  render::PoseNodes(model, nullptr, 1.0f, poses);
  EXPECT_LT(glm::distance(glm::vec3(poses[1][3]), glm::vec3(2, 1, 0)), 1e-6f) << "no clip: at rest";
}

// A look on a model gathers one record per node that shows a mesh, placed
// by the object, the look's size and the node's pose, tinted by the look;
// an unknown model shows nothing.
TEST_F(ModelFiles, ALookOnAModelGathersANodeRecordPerMeshPosedByItsClip) {
  render::ModelLibrary library;
  library.Load(kModels, {{"bus", {}, {"roll"}}});
  const Model& bus = *library.Find("bus");
  platform::GameObject& camera = scene->CreateObject("Camera");
  camera.transform().setPosition({0.0f, 0.0f, -20.0f});
  camera.AddComponent<platform::Camera>();
  platform::GameObject& object = scene->CreateObject("Bus");
  object.transform().setPosition({1.0f, 0.0f, 0.0f});
  auto& look = object.AddComponent<platform::Look>();
  look.shape = platform::LookShape::Model;
  look.model = "bus";
  look.size = glm::vec3(2.0f);
  look.color = {0.2f, 0.4f, 0.6f, 1.0f};
  look.clip = "roll";
  look.clipTime = 0.25f;
  platform::GameObject& other = scene->CreateObject("Unknown");
  auto& unknown = other.AddComponent<platform::Look>();
  unknown.shape = platform::LookShape::Model;
  unknown.model = "no such model";

  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::GlyphAtlas atlas(render::DefaultFontFile());
  render::FrameGatherer gatherer(atlas, &library);
  render::DrawList list;
  gatherer.Gather(*scene, {540.0f, 960.0f}, list);
  std::vector<glm::mat4> poses;
  render::PoseNodes(bus, bus.FindClip("roll"), 0.25f, poses);
  std::size_t expected = 0;
  for (std::size_t i = 0; i < bus.nodes.size(); ++i) {
    if (bus.nodes[i].mesh < 0) continue;
    ++expected;
    const auto mesh = render::ModelMesh(library.FirstMesh(bus) + bus.nodes[i].mesh);
    const auto found = std::ranges::find(list.records, mesh, &render::DrawRecord::mesh);
    ASSERT_NE(found, list.records.end()) << bus.nodes[i].name;
    const glm::vec3 at(found->model * glm::vec4(1, 0, 0, 1));
    const glm::vec3 want(glm::vec3(1, 0, 0) + 2.0f * glm::vec3(poses[i] * glm::vec4(1, 0, 0, 1)));
    if (bus.nodes[i].name == "Wheel0L" || !bus.nodes[i].name.starts_with("Wheel")) {
      EXPECT_LT(glm::distance(at, want), 1e-4f) << bus.nodes[i].name;
    }
    EXPECT_EQ(found->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  }
  const auto models = std::ranges::count_if(
      list.records, [](const render::DrawRecord& r) { return r.mesh >= render::ModelMesh(0); });
  EXPECT_EQ(static_cast<std::size_t>(models), expected);
}

}  // namespace
