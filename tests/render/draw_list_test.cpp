/*
 * Checks how a scene becomes an ordered list of draw records and then batches, on the CPU alone.
 * The fixture's tests build a scene and run the whole path: gather, sort, group glyphs, batch. The
 * RecordOrder tests skip the scene and feed hand-made records to the later steps. They follow
 * records through reordering by the sequence number each gets when added to the list. The steps
 * work in place on one list, so their order matters: grouping and batching both expect records
 * already sorted.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/DrawBatches.h"
#include "render/FrameGather.h"
#include "render/SdlLibrary.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::LookShape;
using render::Batch;
using render::DrawList;
using render::DrawRecord;
using render::Material;
using render::MeshShape;
using render::Pass;

// The same 200 by 300 that the fixture gives Screen; change both together, so that the gatherer
// and whatever reads Screen agree.
constexpr glm::vec2 kScreen{200.0f, 300.0f};

// A frame gathered, sorted and batched with no GL context at all.
class Gathering : public testing_support::Fresh {
 protected:
  // The camera stands at z -10 and looks towards positive z, so looks near the origin are in view
  // and one at z -30 is behind it.
  Gathering() {
    platform::Screen::SetSize(200, 300);
    GameObject& view = scene->CreateObject("Main Camera");
    view.transform().setPosition({0, 0, -10});
    view.AddComponent<platform::Camera>();
  }

  platform::Look& AddLook(LookShape shape, const glm::vec3& at, const platform::Color& color) {
    GameObject& object = scene->CreateObject("look");
    object.transform().setPosition(at);
    auto& look = object.AddComponent<platform::Look>();
    look.shape = shape;
    look.color = color;
    return look;
  }

  GameObject& AddCanvasWithLabel() {
    GameObject& ui = scene->CreateObject("UI");
    ui.AddComponent<platform::Canvas>();
    GameObject& element = scene->CreateObject("Label", &ui);
    auto& rect = element.AddComponent<platform::RectTransform>();
    rect.setSizeDelta({100, 40});
    element.AddComponent<platform::Image>().color = {0, 0, 1, 1};
    element.AddComponent<platform::Text>().text = "Tap é";
    return ui;
  }

  // Returns batches that hold positions in list.records, so they are good only until the next call
  // refills the list. The gatherer and list are reused from call to call, which lets a test see
  // what carries over between frames.
  std::vector<Batch> Frame() {
    gatherer.Gather(*scene, kScreen, list);
    render::SortRecords(list.records);
    render::GroupGlyphs(list);
    return render::BatchRecords(list.records);
  }

  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::GlyphAtlas atlas{render::DefaultFontFile()};
  // Takes the atlas, so it must stay declared after it: members are constructed in this order and
  // destroyed in reverse.
  render::FrameGatherer gatherer{atlas};
  DrawList list;
};

TEST_F(Gathering, CameraWorldThenCanvasesInBatchesOfOneMaterialAndMesh) {
  // The boxes run from z 0 to z 2.9, each a little farther from the camera, which gives the depth
  // check below distinct distances.
  for (int i = 0; i < 30; ++i) AddLook(LookShape::Box, {i * 0.1f, 0, i * 0.1f}, {1, 0, 0, 1});
  // An alpha of 0.5 is what puts the sphere in the see-through pass and so in a batch of its own.
  AddLook(LookShape::Sphere, {0, 1, 0}, {0, 1, 0, 0.5f});
  AddCanvasWithLabel();
  const std::vector<Batch> batches = Frame();

  ASSERT_EQ(list.views.size(), 2u);
  EXPECT_TRUE(list.views[0].world);
  EXPECT_FALSE(list.views[1].world) << "the canvas is drawn flat, in its order";
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].pass, Pass::Opaque);
  EXPECT_EQ(batches[0].mesh, MeshShape::Box);
  EXPECT_EQ(batches[0].count, 30u) << "thirty boxes, one instanced draw";
  EXPECT_EQ(batches[1].pass, Pass::SeeThrough);
  EXPECT_EQ(batches[1].mesh, MeshShape::Sphere);
  EXPECT_EQ(batches[2].pass, Pass::Interface);
  EXPECT_EQ(batches[2].material, Material::Sprite);
  EXPECT_FALSE(batches[2].glyphs);
  EXPECT_EQ(batches[3].pass, Pass::Interface);
  EXPECT_TRUE(batches[3].glyphs);
  // The label has four characters besides its space, so more than 3 means that each of them, the é
  // included, can have its glyph.
  EXPECT_GT(batches[3].count, 3u) << "the label's glyphs share one draw";
  // Solid things nearest first.
  for (std::uint32_t i = 1; i < batches[0].count; ++i) {
    EXPECT_LE(list.records[i - 1].depth, list.records[i].depth);
  }
  // The image comes before its label's glyphs.
  EXPECT_EQ(list.records[batches[2].first].sprite, render::SpriteKind::RoundedRect);
}

TEST_F(Gathering, WhatTheCameraCannotSeeMakesNoRecords) {
  AddLook(LookShape::Box, {0, 0, -30}, {1, 0, 0, 1});     // behind it
  AddLook(LookShape::Sphere, {500, 0, 0}, {1, 0, 0, 1});  // far to the side
  AddLook(LookShape::Box, {0, 0, 5000}, {1, 0, 0, 1});    // past the far plane
  // Placed where the camera would see it, so only its being inactive keeps it out.
  AddLook(LookShape::Box, {0, 0, 0}, {1, 0, 0, 1}).gameObject().SetActive(false);
  Frame();
  EXPECT_TRUE(list.records.empty());
}

TEST_F(Gathering, SteadyFrameRendersNoNewGlyphs) {
  AddCanvasWithLabel();
  Frame();
  // Read after the first frame, which has already put the label's glyphs in the atlas; the second
  // frame must find them there.
  const std::uint64_t version = atlas.version();
  const std::size_t glyphs = atlas.glyphs();
  EXPECT_GT(glyphs, 3u);
  Frame();
  EXPECT_EQ(atlas.version(), version) << "nothing to upload";
  EXPECT_EQ(atlas.glyphs(), glyphs);
}

// What shows of a frame: where each record goes, its colour and its
// shader's numbers, in drawing order.
std::vector<glm::mat4> Shown(const DrawList& list) {
  // Packs each record into two matrices so that whole frames compare with a plain ==, exactly and
  // by position. Sequence and material are not among the values, so differences in those alone do
  // not count. A new record field that affects the picture has to be packed here to be compared.
  std::vector<glm::mat4> shown;
  for (const DrawRecord& r : list.records) {
    shown.push_back(r.model);
    shown.push_back(glm::mat4(
        r.params, r.color,
        glm::vec4(r.depth, r.view, static_cast<float>(r.pass), static_cast<float>(r.sprite)),
        glm::vec4(r.fill, static_cast<float>(r.mesh), 0.0f, 0.0f)));
  }
  return shown;
}

// Texts and lines that change between frames, or a camera that moves, are
// drawn as a gatherer that has never seen them draws them.
TEST_F(Gathering, ChangedTextsAndLinesDrawAsFreshlyGathered) {
  GameObject& ui = AddCanvasWithLabel();
  GameObject& element = *ui.children().front();
  auto& label = *element.GetComponent<platform::Text>();
  auto& rect = *element.GetComponent<platform::RectTransform>();
  platform::Look& sign = AddLook(LookShape::Box, {0, 0, 0}, {1, 1, 1, 1});
  sign.text = "12";
  auto& route = scene->CreateObject("route").AddComponent<platform::LineRenderer>();
  // Makes 201 points from x -2 to x 2, so positions[100], moved later, is the middle one at x 0.
  for (int i = 0; i <= 200; ++i) route.positions.emplace_back(i * 0.02f - 2.0f, -1.0f, 0.0f);
  platform::Transform& camera = scene->FindObjectOfType<platform::Camera>()->transform();
  // The changes pile up: each is applied on top of those before it, so their order is part of the
  // test. The first changes nothing and gives the gatherer its first frame, so every later entry
  // meets a gatherer that has seen the scene before.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"the label's string", [&] { label.text = "Tap twice"; }},
      {"its font size", [&] { label.fontSize += 6; }},
      {"its box, so it wraps",
       [&] {
         rect.setSizeDelta({60, 80});
       }},
      {"its alignment", [&] { label.alignment = platform::TextAnchor::LowerRight; }},
      {"a box too small for all of it",
       [&] {
         rect.setSizeDelta({40, 20});
       }},
      {"the look's text", [&] { sign.text = "13"; }},
      {"the look's size", [&] { sign.size *= 2.0f; }},
      {"a point of the line", [&] { route.positions[100].y += 0.5f; }},
      {"its width", [&] { route.width *= 2.0f; }},
      {"its colour",
       [&] {
         route.color = {1, 0, 0, 1};
       }},
      {"it closing into a loop", [&] { route.loop = true; }},
      {"the camera's place",
       [&] {
         camera.setPosition({0.5f, 0.2f, -8.0f});
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    Frame();
    // Made anew for every change, so it can hold nothing from earlier frames. It shares the atlas,
    // which leaves the gatherers' own history as the difference between the two lists.
    render::FrameGatherer fresh{atlas};
    DrawList freshList;
    fresh.Gather(*scene, kScreen, freshList);
    // Repeats the steps of Frame, since the lists are compared position by position; batching is
    // left out because it only reads the records.
    render::SortRecords(freshList.records);
    render::GroupGlyphs(freshList);
    EXPECT_EQ(Shown(list), Shown(freshList)) << "after changing " << what;
  }
}

// Leaves the view at its default of 0 and the sequence to DrawList::Add.
DrawRecord Record(Pass pass, int sortOrder, float depth, MeshShape mesh = MeshShape::Quad) {
  DrawRecord record;
  record.pass = pass;
  record.sortOrder = sortOrder;
  record.depth = depth;
  record.mesh = mesh;
  return record;
}

TEST(RecordOrder, ByPassThenSolidNearFirstSeeThroughFarFirstInterfaceAsGathered) {
  DrawList list;
  list.Add(Record(Pass::Interface, 0, 0.0f));   // 0
  list.Add(Record(Pass::SeeThrough, 0, 3.0f));  // 1
  list.Add(Record(Pass::Opaque, 0, 9.0f));      // 2
  list.Add(Record(Pass::SeeThrough, 0, 8.0f));  // 3
  list.Add(Record(Pass::Opaque, 0, 2.0f));      // 4
  list.Add(Record(Pass::Interface, 0, 5.0f));   // 5: depth plays no part on a canvas
  list.Add(Record(Pass::SeeThrough, 1, 1.0f));  // 6: a higher sort order draws later
  list.Add(Record(Pass::Overlay, 0, 0.0f));     // 7
  render::SortRecords(list.records);
  std::vector<std::uint32_t> order;
  for (const DrawRecord& record : list.records) order.push_back(record.sequence);
  // Opaque goes by depth 2 then 9 (4, 2). See-through goes by sort order first, so 8 then 3 (3, 1)
  // come before the nearer record of order 1 (6). The canvas records keep the order they were
  // added in (0, 5), and the overlay ends the list.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 2, 3, 1, 6, 0, 5, 7}));
  EXPECT_EQ(render::BatchRecords(list.records).size(), 4u) << "one run per pass here";
}

// A flat square of `size` round `at` in the view's clip space.
DrawRecord Sprite(Pass pass, glm::vec2 at, float size, bool glyph) {
  DrawRecord record = Record(pass, 0, 0.0f);
  record.material = Material::Sprite;
  record.sprite = glyph ? render::SpriteKind::Glyph : render::SpriteKind::RoundedRect;
  // Scales first and then moves, so `at` stays the centre whatever the size.
  record.model = glm::translate(glm::mat4(1.0f), glm::vec3(at, 0.0f)) *
                 glm::scale(glm::mat4(1.0f), glm::vec3(size));
  return record;
}

TEST(RecordOrder, GlyphsJoinPastTheShapesAfterThemUpToOneTheyTouch) {
  DrawList list;
  // The records all have view 0, so the list needs one view for them to refer to.
  list.views.emplace_back();
  list.Add(Sprite(Pass::Interface, {0.0f, 0.0f}, 0.4f, false));   // 0: a panel
  list.Add(Sprite(Pass::Interface, {0.0f, 0.0f}, 0.1f, true));    // 1: its label
  list.Add(Sprite(Pass::Interface, {0.6f, 0.6f}, 0.2f, false));   // 2: a button away from it
  list.Add(Sprite(Pass::Interface, {0.6f, 0.6f}, 0.1f, true));    // 3: the button's label
  list.Add(Sprite(Pass::Interface, {0.6f, 0.6f}, 0.05f, true));   // 4: over the label
  list.Add(Sprite(Pass::Interface, {0.08f, 0.0f}, 0.1f, false));  // 5: over the panel's label
  list.Add(Sprite(Pass::Interface, {-0.6f, -0.6f}, 0.1f, true));  // 6
  list.Add(Sprite(Pass::Interface, {0.6f, -0.6f}, 0.1f, false));  // 7: touches nothing
  list.Add(Sprite(Pass::Overlay, {-0.6f, -0.6f}, 0.1f, false));   // 8: a later pass
  list.Add(Sprite(Pass::Overlay, {0.0f, 0.0f}, 0.1f, true));      // 9
  list.Add(Record(Pass::Overlay, 0, 0.0f));                       // 10: a mesh over all of it
  render::SortRecords(list.records);
  render::GroupGlyphs(list);
  std::vector<std::uint32_t> order;
  for (const DrawRecord& record : list.records) order.push_back(record.sequence);
  // Glyph 1 moves past button 2, which it does not touch, to join 3 and 4. Shape 5 spans x 0.03 to
  // 0.13 and the label -0.05 to 0.05, so 5 must stay after it and ends that run. Shape 7 touches
  // nothing and joins 5 ahead of glyph 6, while 8 belongs to a later pass and cannot move ahead of
  // 6.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 2, 1, 3, 4, 5, 7, 6, 8, 9, 10}));
  std::vector<bool> glyphRuns;
  for (const Batch& batch : render::BatchRecords(list.records)) glyphRuns.push_back(batch.glyphs);
  // The runs are {0, 2}, {1, 3, 4}, {5, 7}, {6}, {8}, {9} and {10}.
  EXPECT_EQ(glyphRuns, (std::vector<bool>{false, true, false, true, false, true, false}));
}

// The drawing order as the renderer states it, one rule after another.
bool DrawsBefore(const DrawRecord& a, const DrawRecord& b) {
  if (a.view != b.view) return a.view < b.view;
  if (a.pass != b.pass) return a.pass < b.pass;
  // Returns before the sort order is looked at: on these passes neither it nor depth counts.
  if (a.pass == Pass::Interface || a.pass == Pass::Overlay) return a.sequence < b.sequence;
  if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
  if (a.pass == Pass::Opaque) {
    if (a.material != b.material) return a.material < b.material;
    // Reached only when exactly one of the two casts a shadow, so this puts the casters first.
    if (a.castsShadow != b.castsShadow) return a.castsShadow;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.depth != b.depth) return a.depth < b.depth;
  } else if (a.depth != b.depth) {
    return a.depth > b.depth;
  }
  return a.sequence < b.sequence;
}

TEST(RecordOrder, EveryRuleHoldsOverMixedRecords) {
  // The fixed seed makes a failure repeat from run to run of the same build.
  std::mt19937 random(7);
  const auto pick = [&random](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  // Includes both zeros, which compare equal and so leave the order to the sequence, and 1e-30,
  // which must still sort apart from them.
  const float depths[] = {-3.5f, -0.0f, 0.0f, 0.25f, 1.0f, 1e-30f, 40.0f, 1e6f};
  // Holds both ends of a 32-bit int, where comparing by subtraction would overflow. The lowest is
  // written as a difference because 2147483648 does not fit in an int.
  const int sortOrders[] = {-2147483647 - 1, -5, -1, 0, 1, 3, 2147483647};
  DrawList list;
  for (int i = 0; i < 600; ++i) {
    // The counts given to pick must match the lengths of the arrays, 7 and 8, or it would index
    // past the end or miss values.
    DrawRecord r = Record(static_cast<Pass>(pick(4)), sortOrders[pick(7)], depths[pick(8)],
                          static_cast<MeshShape>(pick(static_cast<int>(MeshShape::Count))));
    r.view = static_cast<std::uint16_t>(pick(3));
    r.material = static_cast<Material>(pick(2));
    r.castsShadow = pick(2) == 1;
    list.Add(r);
  }
  render::SortRecords(list.records);
  for (std::size_t i = 1; i < list.records.size(); ++i) {
    // Neighbours are enough: the rules form one total order, so if each record precedes the next,
    // the whole list is in order.
    ASSERT_TRUE(DrawsBefore(list.records[i - 1], list.records[i]))
        << "records " << list.records[i - 1].sequence << " and " << list.records[i].sequence;
  }
}

TEST(RecordOrder, LaterViewDrawsAfterEarlierOneWhateverItsPass) {
  DrawList list;
  // Added first and in the pass that draws earliest, so only its later view can put it second.
  DrawRecord late = Record(Pass::Opaque, 0, 1.0f);
  late.view = 1;
  list.Add(late);
  list.Add(Record(Pass::Overlay, 0, 0.0f));
  render::SortRecords(list.records);
  EXPECT_EQ(list.records[0].view, 0);
  EXPECT_EQ(render::BatchRecords(list.records).size(), 2u);
}

}  // namespace
