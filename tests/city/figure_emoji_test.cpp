/*
 * Checks which picture a FigureEmoji shows and which figure it reports as its instance. The
 * picture comes from the emoji list of the CityObjTools in the scene and depends on the garbage
 * level in PlayerProgress. ShowEmoji then sets it on the figure's effect and plays that effect.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "city/CityObjTools.h"
#include "city/FigureEmoji.h"
#include "core/PlayerProgress.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::ParticleEffect;

// An effect that waits to be played.
ParticleEffect& Effect(GameObject& object) {
  platform::Scene::Construction build(object.scene());
  auto& effect = object.AddComponent<ParticleEffect>();
  // Keeps the effect still, so that isPlaying later proves ShowEmoji played it.
  effect.playOnAwake = false;
  return effect;
}

struct EmojiCase {
  int garbageLevel;
  std::string picture;
};

std::ostream& operator<<(std::ostream& out, const EmojiCase& c) {
  return out << "garbage level " << c.garbageLevel;
}

class EmojiReaction : public testing_support::Fresh,
                      public ::testing::WithParamInterface<EmojiCase> {};

TEST_P(EmojiReaction, ShowsTheTopPictureOnlyWhenTheGarbageUpgradeIsAtItsMaximum) {
  PlayerProgress::Instance().GarbageLevel(GetParam().garbageLevel);
  auto& tools = scene->CreateObject("CityTools").AddComponent<CityObjTools>();
  tools.emoji = {"top", "more"};

  GameObject& figure = scene->CreateObject("Figure");
  auto& reaction = figure.AddComponent<FigureEmoji>();
  ParticleEffect& emoji = Effect(scene->CreateObject("Emoji", &figure));
  // One effect serves as both the player and the holder of the picture, so a single object shows
  // both results.
  reaction.ps = emoji;
  reaction.systemRenderer = emoji;
  reaction.ShowEmoji();

  EXPECT_EQ(emoji.picture, GetParam().picture);
  EXPECT_TRUE(emoji.isPlaying());
}

// Level 20 is the maximum and 19 sits just below it, which pins the boundary.
INSTANTIATE_TEST_SUITE_P(Levels, EmojiReaction,
                         ::testing::Values(EmojiCase{20, "top"}, EmojiCase{19, "more"},
                                           EmojiCase{1, "more"}),
                         testing_support::PrintedName());

using FigureRegistry = testing_support::Fresh;

TEST_F(FigureRegistry, TheLastFigureCreatedIsTheInstance) {
  // Holds only if no figure from an earlier test is still registered.
  EXPECT_EQ(FigureEmoji::Instances(), nullptr);
  scene->CreateObject("First").AddComponent<FigureEmoji>();
  auto& last = scene->CreateObject("Last").AddComponent<FigureEmoji>();
  EXPECT_EQ(FigureEmoji::Instances(), &last);
}

}  // namespace
