#include "content/CrewContent.h"

#include <string>

#include "city/CityCleaner.h"
#include "city/Magnetic.h"
#include "content/CityLayout.h"
#include "content/GarbageContent.h"
#include "content/SceneKit.h"
#include "content/SweptItems.h"
#include "core/SceneTags.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ModelNeeds.h"

namespace content {

namespace {

using platform::GameObject;
using platform::LookShape;

constexpr platform::Color kBoostYellow{1.0f, 0.9f, 0.1f, 1.0f};
constexpr glm::vec3 kCharacterPosition{-1.2f, 0.0f, 0.0f};  // just past the cleaner
// Twice the height of the figure it replaced, growing a little with each level.
constexpr float kHeight = 2.8f;
constexpr float kHeightPerLevel = 0.06f;
constexpr float kModelHeight = 1.8f;  // the sweeper as modelled
// From this tool level on the crew drives a sweeping machine instead, at
// this share of the sweeper's scale: about as tall as the sweeper, and longer.
constexpr int kMachineFromLevel = 11;
constexpr float kMachineScale = 0.5f;
// How far the world's crew colour tints the hi-vis orange.
constexpr float kTintShare = 0.3f;
constexpr int kSweptCopies = 8;
constexpr glm::vec3 kSweptStripCenter{-5.0f, 0.03f, 0.0f};
constexpr glm::vec3 kSweptStripSize{7.6f, 0.02f, 2.6f};
constexpr float kSweptStripShade = 1.35f;
// A road lighter than this (snow) is swept darker, down to the tarmac, since
// lightening it would leave the strip nearly white.
constexpr float kLightRoad = 0.5f;
constexpr float kSweptSnowShade = 0.7f;
constexpr float kSweptIntoHeight = 0.8f;
const platform::Color kPuff{0.95f, 0.95f, 0.9f, 0.7f};

constexpr glm::vec3 kMagnetPosition{-6.0f, 0.6f, 7.5f};
constexpr float kMagnetRadius = 5.0f;
constexpr glm::vec3 kBinSize{1.1f, 1.2f, 1.1f};
const platform::Color kBin{0.15f, 0.4f, 0.25f, 1.0f};
const platform::Color kBinBand{0.95f, 0.8f, 0.2f, 1.0f};
constexpr float kMagnetForce = 25.0f;
constexpr glm::vec3 kLooseGarbage[] = {
    {-3.0f, 0.0f, 0.5f}, {2.5f, 0.0f, -1.5f}, {-1.0f, 0.0f, 3.5f}, {1.5f, 0.0f, 2.5f}};

// Copies of taken items flying into the character; more at once than the
// fastest scroll brings in their flight.
void AddSweptItems(GameObject& volume, glm::vec3 into) {
  auto& swept = volume.AddComponent<SweptItems>();
  // The target is in the volume's own space: the character at x = -1.2, the volume 0.5 up and an
  // aim 0.8 high give (-1.2, 0.3, 0).
  swept.into = into;
  for (int i = 0; i < kSweptCopies; ++i) {
    GameObject& copy = Child(volume, "SweptItem");
    SweptItems::Copy made;
    made.object = copy;
    made.look =
        AddLook(Child(copy, "Item"), LookShape::Box, glm::vec3(1.0f), platform::colors::white);
    made.puff = AddLook(Child(copy, "Puff"), LookShape::Sphere, glm::vec3(1.0f), kPuff);
    made.puff->sortOrder = 1;
    // Copies are made in advance and wait hidden, so taking an item creates no new objects.
    copy.SetActive(false);
    swept.copies.push_back(made);
  }
  swept.setEnabled(false);  // until the first item comes in
}

platform::Color SweptStrip(platform::Color road) {
  const float luminance = 0.2126f * road.r + 0.7152f * road.g + 0.0722f * road.b;
  return Shade(road, luminance > kLightRoad ? kSweptSnowShade : kSweptStripShade);
}

void BuildCleaner(GameObject& crew, const WorldLook& look) {
  // The strip the crew has swept, a shade off the road, trailing behind it.
  GameObject& swept = Child(crew, "SweptStrip", kSweptStripCenter);
  AddLook(swept, LookShape::Box, kSweptStripSize, SweptStrip(look.road));
  GameObject& coins = Child(crew, "CoinBurst", {0.0f, 2.0f, 0.0f});
  auto& coinBurst = AddBurst(coins, kCoinGold, 6, 0.6f, false);

  GameObject& volume = Child(crew, "Cleaner", {0.0f, 0.5f, 0.0f});
  AddBox(volume, layout::kCleanerSize, true);
  // Before the cleaner, which takes the item out of the physics world.
  AddSweptItems(volume, kCharacterPosition - volume.transform().localPosition +
                            glm::vec3(0.0f, kSweptIntoHeight, 0.0f));
  auto& cleaner = volume.AddComponent<CityCleaner>();
  cleaner.NumberMergeSeconds = kFloatingNumberMergeSeconds;
  cleaner.GarbageType = PickupEffects(look);
  cleaner.CoinParticleSystem = coinBurst;
}

// Look K of the character: the sweeper in hi-vis overalls pushing its broom,
// or at high levels driving the sweeping machine, a little larger and a
// little more towards the world's top colour with every level.
GameObject& CharacterLook(GameObject& character, const WorldLook& look, int level, Crew& crew) {
  const float share = static_cast<float>(level - 1) / (kCharacterLooks - 1);
  const platform::Color tint =
      Blend(platform::colors::white, Blend(look.character, look.characterTop, share), kTintShare);
  const float height = kHeight + kHeightPerLevel * static_cast<float>(level);

  GameObject& body = Child(character, "Look_" + std::to_string(level));
  const bool machine = level >= kMachineFromLevel;
  const float scale = height / kModelHeight * (machine ? kMachineScale : 1.0f);
  platform::Look& sweeper = AddModel(body, machine ? "machine" : "sweeper", glm::vec3(scale), tint);
  if (machine) {
    platform::ModelNeeds::Add("machine", {"BrushL", "BrushR", "Dust"}, {"sweep"});
  } else {
    platform::ModelNeeds::Add("sweeper", {"Broom", "BroomHead", "Dust"}, {"sweep"});
  }
  platform::Animator& animator = LoopClip(body, sweeper, "sweep", kSweepClipSeconds);

  GameObject& trail = Child(body, "Boost", {-0.4f, 0.3f, 0.0f});
  auto& boost = AddStream(trail, tint, 30.0f, false);

  crew.animators.emplace_back(animator);
  crew.boosts.push_back({static_cast<lvType>(level - 1), body, boost});
  return body;
}

void BuildCharacter(GameObject& crew, const WorldLook& look, Crew& out) {
  GameObject& character = Child(crew, "Character", kCharacterPosition);
  auto& part = character.AddComponent<VenueUpLvItems>();
  part.venueType = venueType::character;
  for (int level = 1; level <= kCharacterLooks; ++level) {
    part.UpgradeItems.emplace_back(CharacterLook(character, look, level, out));
  }
  GameObject& upgrade = Child(character, "UpgradeBurst", {0.0f, 1.0f, 0.0f});
  part.UpgradeParticle = AddBurst(upgrade, kCoinGold, 20, 0.8f, false);
  GameObject& max = Child(character, "MaxBoost", {-0.5f, 0.4f, 0.0f});
  out.maxBoost = AddStream(max, kBoostYellow, 40.0f, false);
  out.character = part;
}

}  // namespace

Crew BuildCrew(GameObject& world, const WorldLook& look) {
  GameObject& crew = Child(world, "Crew", layout::kCrewPosition);
  BuildCleaner(crew, look);
  Crew built;
  BuildCharacter(crew, look, built);
  return built;
}

void BuildMagnet(GameObject& world, const WorldLook& look) {
  GameObject& magnet = Child(world, "Magnet", kMagnetPosition);
  // A park's litter bin, which pulls the loose garbage round it in.
  AddLook(magnet, LookShape::Cylinder, kBinSize, kBin);
  AddLook(Child(magnet, "Rim", {0.0f, kBinSize.y / 2.0f, 0.0f}), LookShape::Cylinder,
          {kBinSize.x + 0.15f, 0.12f, kBinSize.z + 0.15f}, Shade(kBin, 1.4f));
  AddLook(Child(magnet, "Band", {0.0f, 0.1f, 0.0f}), LookShape::Cylinder,
          {kBinSize.x + 0.04f, 0.18f, kBinSize.z + 0.04f}, kBinBand);
  magnet.AddComponent<platform::SphereCollider>().radius = 0.7f;
  auto& pull = magnet.AddComponent<Magnetic>();
  pull.m_MagneticLayers = 1 << layout::kLooseGarbageLayer;
  pull.m_Radius = kMagnetRadius;
  pull.m_Force = kMagnetForce;

  for (std::size_t i = 0; i < std::size(kLooseGarbage); ++i) {
    const GarbageKind& kind = look.garbage[i % look.garbage.size()];
    GameObject& item = Child(world, "LooseGarbage", kMagnetPosition + kLooseGarbage[i]);
    item.tag = SceneTags::kRubbish;
    item.layer = layout::kLooseGarbageLayer;
    AddGarbageLook(item, kind, kind.size);
    item.AddComponent<platform::SphereCollider>().radius = 0.3f;
    item.AddComponent<platform::Rigidbody>().useGravity = false;
  }
}

}  // namespace content
