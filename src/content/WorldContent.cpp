#include "content/WorldContent.h"

#include "city/CityObjTools.h"
#include "city/CityOrnamentsManager.h"
#include "city/CityTimeCountDown.h"
#include "city/PlayerManager.h"
#include "city/VenueUpLvManager.h"
#include "content/Buildings.h"
#include "content/CityLayout.h"
#include "content/ConvoyFiller.h"
#include "content/CrewContent.h"
#include "content/DecorationContent.h"
#include "content/DeferredWorld.h"
#include "content/ParkContent.h"
#include "content/SceneKit.h"
#include "content/TileTemplates.h"
#include "content/Vehicles.h"
#include "content/WalkersContent.h"
#include "core/SceneTags.h"
#include "platform/resources/ModelNeeds.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Sky.h"
#include "services/ScenesManager.h"

namespace content {

namespace {

using platform::GameObject;

// In front of the world's camera: the far end of the street starts to haze
// over, and what lies past the next tile is sky.
constexpr float kFogStart = 30.0f;
constexpr float kFogEnd = 90.0f;

// A volume the tiles leave: its left edge at `edgeX`, in the band of the
// tiles' edge collider that no garbage reaches.
void TileTrigger(GameObject& world, const char* tag, float edgeX) {
  GameObject& trigger = Child(world, tag,
                              {edgeX + layout::kTriggerWidth / 2.0f, layout::kTileY,
                               layout::kTileZ + layout::kTriggerBandZ});
  trigger.tag = tag;
  AddBox(trigger, {layout::kTriggerWidth, 4.0f, layout::kTriggerBandDepth}, true);
}

}  // namespace

GameObject& BuildWorld(GameObject& parent, const WorldLook& look, bool shown) {
  GameObject& world = parent.scene().CreateObject(WorldIdName(look.world), &parent);
  world.SetActive(shown);
  auto& sky = world.AddComponent<platform::Sky>();
  sky.top = look.skyTop;
  sky.horizon = look.skyHorizon;
  sky.fogStart = kFogStart;
  sky.fogEnd = kFogEnd;
  sky.light = look.daylight;
  // The rising coin texts' anchors belong to the interface and join it there.
  world.AddComponent<ScenesManager>().worldId = look.world;
  // A world built later, and cars made from templates, show through models
  // loaded at start-up.
  DeclareVehicleModels();
  DeclareBuildingModels(look);
  for (const GarbageKind& kind : look.garbage) {
    if (!kind.model.empty()) platform::ModelNeeds::Add(kind.model);
  }
  // Played whenever a car reaches the route's end.
  AddBurst(world, kCoinGold, 24, 1.0f, false);
  if (shown) {
    BuildWorldContent(world, look);
  } else {
    world.AddComponent<DeferredWorld>(look);
  }
  return world;
}

void BuildWorldContent(GameObject& world, const WorldLook& look) {
  // The registries first: everything below reaches them when it wakes.
  platform::Scene::Construction building(world.scene());
  auto& decorations = world.AddComponent<CityOrnamentsManager>();
  decorations.scenesType = look.world;
  auto& venue = world.AddComponent<VenueUpLvManager>();
  venue.scenesType = look.world;
  auto& city = world.AddComponent<CityObjTools>();
  world.AddComponent<CityTimeCountDown>();
  auto& people = world.AddComponent<PlayerManager>();
  world.AddComponent<ConvoyFiller>();

  city.Root = Child(world, "Citys");
  city.CityObj = TileTemplates(look);
  city.emoji = {"emoji_star", "emoji_smile"};
  TileTrigger(world, SceneTags::kCreateCollision, layout::kCreateEdgeX);
  TileTrigger(world, SceneTags::kUninstallCollision, layout::kUninstallEdgeX);

  const Crew crew = BuildCrew(world, look);
  city.PlayerAnim = crew.animators;
  city.particleSystem = crew.boosts;
  city.MaxParticle = crew.maxBoost;
  venue.venueUpLvItems = {crew.character};

  BuildMagnet(world, look);
  BuildDecorations(world, look);
  BuildPark(world, look);

  const Walkers walkers = BuildWalkers(world, look);
  people.root = walkers.root;
  people.Player = walkers.pedestrians;
  people.Cars = walkers.cars;
}

}  // namespace content
