#include "content/CrewContent.h"

#include <cmath>
#include <numbers>
#include <string>

#include "city/CityCleaner.h"
#include "city/Magnetic.h"
#include "content/CityLayout.h"
#include "content/GarbageContent.h"
#include "content/SceneKit.h"
#include "content/SweptItems.h"
#include "core/SceneTags.h"
#include "platform/physics/Rigidbody.h"

namespace content {

namespace {

using platform::GameObject;
using platform::LookShape;

constexpr platform::Color kBoostYellow{1.0f, 0.9f, 0.1f, 1.0f};
constexpr glm::vec3 kCharacterPosition{-1.2f, 0.0f, 0.0f};  // just past the cleaner
constexpr float kSweepSeconds = 0.8f;
constexpr float kSweepDegrees = 8.0f;
constexpr float kArmSweepDegrees = 30.0f;
constexpr float kLegShare = 0.35f;  // of the character's height
const platform::Color kOveralls{0.2f, 0.25f, 0.35f, 1.0f};
constexpr int kSweptCopies = 8;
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
  swept.into = into;
  for (int i = 0; i < kSweptCopies; ++i) {
    GameObject& copy = Child(volume, "SweptItem");
    SweptItems::Copy made;
    made.object = copy;
    made.look =
        AddLook(Child(copy, "Item"), LookShape::Box, glm::vec3(1.0f), platform::colors::white);
    made.puff = AddLook(Child(copy, "Puff"), LookShape::Sphere, glm::vec3(1.0f), kPuff);
    made.puff->sortOrder = 1;
    copy.SetActive(false);
    swept.copies.push_back(made);
  }
  swept.setEnabled(false);  // until the first item comes in
}

void BuildCleaner(GameObject& crew, const WorldLook& look) {
  GameObject& sweeper = Child(crew, "Sweeper", {0.7f, 0.15f, 0.0f});
  AddLook(sweeper, LookShape::Box, {0.3f, 0.3f, layout::kRoadWidth - 1.0f},
          {0.55f, 0.35f, 0.2f, 1.0f});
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

// Look K of the character: a little taller and further towards the top
// colour with every level; it sways as it sweeps while shown.
GameObject& CharacterLook(GameObject& character, const WorldLook& look, int level, Crew& crew) {
  const float share = static_cast<float>(level - 1) / (kCharacterLooks - 1);
  const platform::Color tint = Blend(look.character, look.characterTop, share);
  const float height = 1.4f + 0.03f * static_cast<float>(level);

  // A torso over legs, arms swinging with the sweep, the head on top.
  const float legs = height * kLegShare;
  const glm::vec3 torso{0.7f, height - legs, 0.5f};
  GameObject& body =
      Child(character, "Look_" + std::to_string(level), {0.0f, legs + torso.y / 2.0f, 0.0f});
  AddLook(body, LookShape::Box, torso, tint);
  GameObject& head = Child(body, "Head", {0.0f, torso.y / 2.0f + 0.25f, 0.0f});
  AddLook(head, LookShape::Sphere, glm::vec3(0.45f), {0.98f, 0.85f, 0.7f, 1.0f});
  const Limbs limbs = AddLimbs(body, torso, legs, tint, kOveralls);

  auto& animator = body.AddComponent<platform::Animator>();
  platform::AnimatorState& sweep = animator.AddState("sweep", kSweepSeconds, true);
  platform::Transform* place = &body.transform();
  sweep.pose = [place, limbs](float seconds) {
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * seconds / kSweepSeconds);
    place->setLocalEulerAngles({0.0f, 0.0f, kSweepDegrees * wave});
    Swing(limbs, kArmSweepDegrees * wave);
  };
  animator.Play("sweep");

  GameObject& trail = Child(body, "Boost", {-0.4f, -torso.y / 2.0f - legs + 0.3f, 0.0f});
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
    AddLook(item, kind.shape, kind.size, kind.color);
    item.AddComponent<platform::SphereCollider>().radius = 0.3f;
    item.AddComponent<platform::Rigidbody>().useGravity = false;
  }
}

}  // namespace content
