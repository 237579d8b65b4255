/*
 * Turns one part of a game object into draw records and adds them to the target's list.
 * AddPartRecords picks the routine for the part's kind; that routine drops what would not show,
 * starts its records from Base, and fills in shape, place and colour. Two things outlast a call,
 * both looked up by component and view: the finished records of lines, in target.lines, and the
 * texts asked of target.texts. FitLabel stands apart, measuring a label by the same LabelRules
 * that AddLabel draws with.
 */
#include "render/PartRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "render/SpriteRecords.h"

namespace render {

namespace {

using platform::Color;

// A look with less alpha than this leaves the opaque pass, and with it loses its shadow.
constexpr float kOpaque = 0.999f;
// Looks larger than this across take shadows but cast none.
constexpr float kLargestCaster = 30.0f;
// Pixels of a picture's darker edge, and how dark it is.
constexpr float kPictureEdgePixels = 2.0f;
// An image's corners, in canvas units, and at most this share of its shorter side.
constexpr float kCornerRadius = 28.0f;
constexpr float kCornerShare = 0.25f;
// How dark a shadow is under its image, and how far below it it falls (a share of its spread).
constexpr float kShadowAlpha = 0.35f;
constexpr float kShadowDrop = 0.4f;
// A label shrinks to fit its rectangle down to this share of its font size.
constexpr float kSmallestTextShare = 0.6f;
// A coin's rim is this dark, and its face this share of it across.
constexpr float kCoinRim = 0.72f;
constexpr float kCoinFace = 0.8f;
// An outlined text's rim, as a share of its line's height, and the ways it spreads.
constexpr float kOutlineShare = 0.08f;
// The diagonals' 0.7 each way comes to a length of about 0.99, so the rim is as wide there as
// along the straight ways.
constexpr std::array<glm::vec2, 8> kOutlineWays{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}};
// Pixels a line's drawn step covers at least.
constexpr float kShortestStep = 4.0f;

// The canvas is asked about first, so on a canvas seeThrough makes no difference. Placement, mesh,
// material and colour are left to the caller.
DrawRecord Base(const RecordTarget& target, int sortOrder, const glm::vec3& at, bool seeThrough) {
  DrawRecord base;
  base.view = target.view;
  base.sortOrder = sortOrder;
  base.depth = target.frame.Depth(at);
  base.pass = target.onCanvas ? Pass::Interface : seeThrough ? Pass::SeeThrough : Pass::Opaque;
  return base;
}

// The lengths of the matrix's three axis columns. A length has no sign, so a mirrored axis comes
// out as a positive scale.
glm::vec3 ScaleOf(const glm::mat4& toWorld) {
  return {glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
          glm::length(glm::vec3(toWorld[2]))};
}

// The darker rim round a coin's face.
Color RimOf(const Color& face) {
  return {face.r * kCoinRim, face.g * kCoinRim, face.b * kCoinRim, face.a};
}

// Weighs the channels by how bright they look to the eye. Pure green reaches 0.587 and gets black
// letters, pure red only 0.299 and gets white ones; alpha plays no part.
Color TextColorOn(const Color& background) {
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.55f ? platform::colors::black : platform::colors::white;
}

MeshShape MeshOf(platform::LookShape shape) {
  switch (shape) {
    case platform::LookShape::Box:
      return MeshShape::Box;
    case platform::LookShape::Sphere:
      return MeshShape::Sphere;
    case platform::LookShape::Quad:
    case platform::LookShape::Picture:
      return MeshShape::Quad;
    case platform::LookShape::Cylinder:
      return MeshShape::Cylinder;
    case platform::LookShape::Cone:
      return MeshShape::Cone;
    // AddLook sends models to AddModel before it gets here, so the box below is only a fallback.
    case platform::LookShape::Model:
      break;
  }
  return MeshShape::Box;
}

void AddModel(const platform::Look& look, const glm::mat4& toWorld, int sortOrder,
              const RecordTarget& target) {
  const Model* model = target.models ? target.models->Find(look.model) : nullptr;
  if (!model) return;
  const glm::vec3 center(toWorld[3]);
  const glm::vec3 scale = look.size * ScaleOf(toWorld);
  // The largest of the three scales, so that a model stretched along one axis is not dropped while
  // its long end still shows.
  const float radius = model->radius * std::max({scale.x, scale.y, scale.z});
  if (target.frame.OutOfView(center, radius)) return;
  // Kept between calls to spare an allocation per model, one for each thread. What it holds is
  // from the last model until PoseNodes fills it.
  thread_local std::vector<glm::mat4> poses;
  PoseNodes(*model, look.clip.empty() ? nullptr : model->FindClip(look.clip), look.clipTime, poses);
  const glm::mat4 placed = glm::scale(toWorld, look.size);
  const std::size_t first = target.models->FirstMesh(*model);
  // One record serves all nodes, with only its placement and mesh changed in the loop. The whole
  // model therefore shares one depth, taken at its origin, and one pass.
  DrawRecord record = Base(target, sortOrder, center, look.color.a < kOpaque);
  record.material = Material::Lit;
  record.color = look.color;
  record.castsShadow = look.castsShadow && record.pass == Pass::Opaque && radius <= kLargestCaster;
  for (std::size_t i = 0; i < model->nodes.size(); ++i) {
    const int mesh = model->nodes[i].mesh;
    // A negative index marks a node without a mesh of its own.
    if (mesh < 0) continue;
    record.model = placed * poses[i];
    // The node's mesh number counts within its model; first shifts it into the library's
    // numbering. With first at 3, mesh 1 becomes ModelMesh 4.
    record.mesh = ModelMesh(first + static_cast<std::size_t>(mesh));
    target.list.Add(record);
  }
}

void AddLook(const platform::Look& look, const glm::mat4& toWorld, int sortOrder,
             const RecordTarget& target) {
  // A model look is finished here: its text is not drawn, and on a canvas it shows nothing at all.
  if (look.shape == platform::LookShape::Model) {
    if (!target.onCanvas) AddModel(look, toWorld, sortOrder, target);
    return;
  }
  const glm::vec3 center(toWorld[3]);
  const glm::vec3 scaled = look.size * ScaleOf(toWorld);
  // Half the diagonal of the scaled box, which reaches its corners whichever way it is turned: a
  // size of 2 by 2 by 1 has a diagonal of 3 and a radius of 1.5.
  const float radius = glm::length(scaled) * 0.5f;
  const ViewFrame& frame = target.frame;
  if (frame.OutOfView(center, radius)) return;
  const DrawRecord base = Base(target, sortOrder, center, look.color.a < kOpaque);
  if (target.onCanvas) {
    if (look.shape == platform::LookShape::Sphere) {
      // A flat coin: a darker rim round its face.
      const float diameter = std::max({scaled.x, scaled.y, scaled.z});
      // The rim goes in before the face, since both carry the same sort order and depth and the
      // face has to end up on top.
      target.list.Add(Disc(base, center, diameter, frame.right(), frame.up(), RimOf(look.color)));
      target.list.Add(
          Disc(base, center, diameter * kCoinFace, frame.right(), frame.up(), look.color));
    } else {
      // Given the look's own size rather than the scaled one, because toWorld already brings the
      // object's scale.
      target.list.Add(
          RoundedRect(base, toWorld, glm::vec2(0.0f), glm::vec2(look.size), 0.0f, look.color));
    }
  } else {
    DrawRecord record = base;
    record.model = glm::scale(toWorld, look.size);
    record.mesh = MeshOf(look.shape);
    record.material = Material::Lit;
    record.color = look.color;
    record.castsShadow =
        look.castsShadow && record.pass == Pass::Opaque && radius <= kLargestCaster;
    if (look.shape == platform::LookShape::Picture) {
      // The edge is fixed in pixels but stored as a share of the picture's sides. At 100 pixels
      // per unit, 2 pixels are 0.02 units, or 0.005 of a picture 4 units wide. The small floor
      // keeps a side of zero length from dividing by zero.
      const float perPixel = kPictureEdgePixels / frame.PixelsPerUnit(center);
      record.params = glm::vec4(perPixel / std::max(scaled.x, 1e-6f),
                                perPixel / std::max(scaled.y, 1e-6f), 0.0f, 0.0f);
    }
    target.list.Add(record);
  }
  if (look.text.empty()) return;
  // On the look's side that faces the viewer, so the look does not hide it.
  const glm::vec3 front = target.onCanvas ? center : center + frame.ToViewer(center) * radius;
  const float perPixel = 1.0f / frame.PixelsPerUnit(center);
  DrawRecord text = base;
  // Set again because base may say Opaque; a solid look's text still goes to the see-through pass.
  text.pass = target.onCanvas ? Pass::Interface : Pass::SeeThrough;
  // The letters are half the look's height, turned into pixels: 2 units high at 100 pixels per
  // unit gives 100-pixel text.
  AddCenteredText(target.list, target.texts, {&look, target.view}, text, look.text,
                  scaled.y * 0.5f / perPixel, front, frame.right() * perPixel,
                  frame.up() * perPixel, TextColorOn(look.color), frame.overlay());
}

void AddParticles(const platform::ParticleEffect& effect, const glm::mat4& toWorld, int sortOrder,
                  const RecordTarget& target) {
  // Local particles are moved by toWorld and sized by the scale of its y axis alone. Otherwise
  // positions are already in the world and sizes are used as they are.
  const bool local = effect.simulationSpace == platform::SimulationSpace::Local;
  const float scale = local ? glm::length(glm::vec3(toWorld[1])) : 1.0f;
  for (const platform::Particle& particle : effect.particles()) {
    // A particle whose time has run out may still be in the list.
    if (particle.remainingLifetime <= 0.0f) continue;
    const glm::vec3 world =
        local ? glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)) : particle.position;
    const float size = particle.size * scale;
    if (target.frame.OutOfView(world, size * 0.5f)) continue;
    target.list.Add(Disc(Base(target, sortOrder, world, true), world, size, target.frame.right(),
                         target.frame.up(), particle.color));
  }
}

// Appends a disc at each point it keeps and a band along each step between them, so corners and
// ends come out round. Fewer than two points add nothing. The positions are taken as world
// coordinates.
void MakeLine(const platform::LineRenderer& line, int sortOrder, const RecordTarget& target,
              std::vector<DrawRecord>& out) {
  const std::vector<glm::vec3>& points = line.positions;
  if (points.size() < 2) return;
  const ViewFrame& frame = target.frame;
  glm::vec3 low = points.front();
  glm::vec3 high = points.front();
  for (const glm::vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // A sphere round the points' bounding box, widened by the line's width: points at (0, 0, 0) and
  // (3, 4, 0) give a radius of 2.5 plus the width.
  if (frame.OutOfView((low + high) * 0.5f, glm::distance(low, high) * 0.5f + line.width)) return;
  // A loop takes one step more, back to the first point: with 4 points, i runs from 1 to 4 and
  // step 4 ends at points.front().
  const std::size_t count = line.loop ? points.size() + 1 : points.size();
  glm::vec3 from = points.front();
  const auto joint = [&](const glm::vec3& at) {
    out.push_back(Disc(Base(target, sortOrder, at, true), at, line.width, frame.right(), frame.up(),
                       line.color));
  };
  joint(from);
  for (std::size_t i = 1; i < count; ++i) {
    const glm::vec3 to = i < points.size() ? points[i] : points.front();
    // A densely sampled line (a spline's thousands of points) is drawn in
    // steps of a few pixels, which look the same and cost far less.
    const glm::vec3 middle = (from + to) * 0.5f;
    // Skipping leaves from where it was, so short steps add up. On a straight line with points 1.5
    // pixels apart, the steps of 1.5 and 3 are passed over and the one of 4.5 is drawn. The last
    // step is drawn however short, so the line reaches its true end.
    if (i + 1 < count && glm::distance(from, to) * frame.PixelsPerUnit(middle) < kShortestStep) {
      continue;
    }
    const glm::vec3 along = to - from;
    // At right angles to both the step and the line of sight, so the band turns its flat side to
    // the viewer. It is zero when the step has no length or points straight at the viewer;
    // normalizing it would then give NaN, so only the joint is drawn.
    const glm::vec3 side = glm::cross(along, frame.ToViewer(middle));
    if (glm::length(side) > 0.0f) {
      DrawRecord band = Base(target, sortOrder, middle, true);
      band.model = Placement(middle, along, glm::normalize(side) * line.width);
      band.material = Material::Sprite;
      band.mesh = MeshShape::Quad;
      band.sprite = SpriteKind::Band;
      band.color = line.color;
      out.push_back(band);
    }
    joint(to);
    from = to;
  }
}

// Bit for bit, which compares thousands of points at memory speed: the same
// bits make the same records.
bool SamePoints(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
  static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "points without padding");
  // Empty lists are settled before memcmp, which must not be given the null pointers their data()
  // may return. A 0 and a -0 count as different, which costs no more than a rebuild.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)) == 0);
}

// Rebuilds a line's records only when something they depend on has changed, and otherwise adds the
// kept ones again. Whatever MakeLine reads must be both compared and stored here, or a change to
// it would go on showing the old records; the view needs no comparison because it is part of the
// key.
void AddLine(const platform::LineRenderer& line, int sortOrder, const RecordTarget& target) {
  KeptLine& kept = target.lines[{&line, target.view}];
  // A line seen for the first time has a fresh entry without a frame, so it counts as changed.
  const bool same = kept.frame && *kept.frame == target.frame &&
                    SamePoints(kept.positions, line.positions) && kept.width == line.width &&
                    kept.color == line.color && kept.loop == line.loop &&
                    kept.sortOrder == sortOrder && kept.onCanvas == target.onCanvas;
  if (!same) {
    // MakeLine only appends, and adds nothing for a line out of view; without this the old records
    // would stay.
    kept.records.clear();
    MakeLine(line, sortOrder, target, kept.records);
    kept.positions = line.positions;
    kept.width = line.width;
    kept.color = line.color;
    kept.loop = line.loop;
    kept.sortOrder = sortOrder;
    kept.onCanvas = target.onCanvas;
    kept.frame = target.frame;
  }
  for (const DrawRecord& record : kept.records) target.list.Add(record);
}

void AddTextMesh(const platform::TextMesh& label, const glm::mat4& toWorld, int sortOrder,
                 const RecordTarget& target) {
  const glm::vec3 center(toWorld[3]);
  const ViewFrame& frame = target.frame;
  // At or behind the viewer there is no sensible size in pixels. An overlay view is exempt from
  // the test.
  if (frame.Depth(center) <= 0.0f && !frame.overlay()) return;
  const float perPixel = 1.0f / frame.PixelsPerUnit(center);
  // World height into pixels: a size of 0.5 under a scale of 2, at 50 pixels per unit, gives
  // 50-pixel letters.
  const float pixels = label.size * glm::length(glm::vec3(toWorld[1])) / perPixel;
  DrawRecord base = Base(target, sortOrder, center, true);
  if (label.overWorld && !target.onCanvas) base.pass = Pass::OverWorld;
  const glm::vec3 right = frame.right() * perPixel;
  const glm::vec3 up = frame.up() * perPixel;
  if (label.outline.a > 0.0f) {
    // The letters drawn in the rim's colour around their place, then over it.
    platform::Color rim = label.outline;
    // The rim fades along with the letters, so a label fading out does not leave its outline
    // behind.
    rim.a *= label.color.a;
    // Never thinner than a pixel: 100-pixel text gets a rim of 8, while 10-pixel text would get
    // 0.8 and is given 1.
    const float width = std::max(pixels * kOutlineShare, 1.0f);
    for (const glm::vec2 way : kOutlineWays) {
      const glm::vec3 at = center + (right * way.x + up * way.y) * width;
      AddCenteredText(target.list, target.texts, {&label, target.view}, base, label.text, pixels,
                      at, right, up, rim, frame.overlay());
    }
  }
  AddCenteredText(target.list, target.texts, {&label, target.view}, base, label.text, pixels,
                  center, right, up, label.color, frame.overlay());
}

FillShape FillOf(platform::FillMethod method) {
  switch (method) {
    case platform::FillMethod::Horizontal:
      return FillShape::Horizontal;
    case platform::FillMethod::Vertical:
      return FillShape::Vertical;
    case platform::FillMethod::Radial360:
      return FillShape::Radial;
  }
  return FillShape::Whole;
}

void AddImage(const platform::Image& image, const glm::mat4& toWorld, int sortOrder,
              const RecordTarget& target) {
  const platform::GameObject& object = image.gameObject();
  const auto* element = object.GetComponent<platform::RectTransform>();
  const float fill = image.fillAmount();
  if (!element || fill <= 0.0f) return;
  Color color = image.color;
  if (const auto* button = object.GetComponent<platform::Button>()) color *= button->shownColor();
  // The material's name does not matter: having one at all greys the image, after the button's
  // tint has been applied.
  if (!image.material.empty()) color = Greyed(color);
  const platform::Rect rect = element->rect();
  const float shorter = std::min(rect.size.x, rect.size.y);
  const bool round = image.sprite == "coin" || image.sprite == "dot" || image.sprite == "ring";
  // A round sprite takes half its shorter side, which makes a square rectangle a circle. For
  // others, a shorter side of 40 gives corners of 10, and one of 200 would give 50 but stops at
  // 28.
  const float radius = round ? shorter * 0.5f : std::min(kCornerRadius, kCornerShare * shorter);
  const DrawRecord base = Base(target, sortOrder, glm::vec3(toWorld[3]), true);
  // A partly filled image casts none, as the shadow has the outline of the whole rectangle.
  if (image.shadow > 0.0f && fill >= 1.0f) {
    const float spread = image.shadow;
    // The shadow grows by the spread in all, half on each side, and its corners grow by that half
    // to stay parallel to the image's. A spread of 20 reaches 10 units further out and sits 8
    // lower.
    DrawRecord shadow = RoundedRect(
        base, toWorld, rect.center() - glm::vec2(0.0f, spread * kShadowDrop), rect.size + spread,
        radius + spread * 0.5f, Color{0.0f, 0.0f, 0.0f, kShadowAlpha * color.a});
    // Here params.w is the width of the soft edge, the value OpaqueInterior reads as soft.
    shadow.params.w = spread;
    target.list.Add(shadow);
  }
  if (image.sprite == "coin") {
    // A darker rim round the coin's face.
    target.list.Add(RoundedRect(base, toWorld, rect.center(), rect.size, radius, RimOf(color)));
    const glm::vec2 face = rect.size * kCoinFace;
    // The radius shrinks by the same share as the face, so the rim shows evenly around it.
    target.list.Add(RoundedRect(base, toWorld, rect.center(), face, radius * kCoinFace, color));
    return;
  }
  DrawRecord record = RoundedRect(base, toWorld, rect.center(), rect.size, radius, color);
  if (fill < 1.0f) {
    record.fillShape = FillOf(image.fillMethod);
    record.fill = fill;
  }
  target.list.Add(record);
}

// Column and Row rely on the anchors being numbered row by row from the top, three to a row: value
// 5 is column 2, the right, in row 1, the middle.
int Column(platform::TextAnchor anchor) {
  return static_cast<int>(anchor) % 3;
}
int Row(platform::TextAnchor anchor) {
  return static_cast<int>(anchor) / 3;
}

// How FitLabel lays out a label whose rectangle is `rect` units across and high.
TextRules LabelRules(const platform::Text& label, glm::vec2 rect, float pixelsPerUnit) {
  static constexpr TextAlign kAligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  // Font sizes are in the element's units, while the layout works in pixels. A size of 40 at 0.5
  // pixels per unit asks for 20 pixels and may shrink to 12; the box is converted the same way.
  const float pixels = static_cast<float>(label.fontSize) * pixelsPerUnit;
  return {.pixelSize = GlyphAtlas::RenderedSize(static_cast<int>(std::lround(pixels))),
          .fit = true,
          .smallest = static_cast<int>(std::lround(pixels * kSmallestTextShare)),
          .box = rect * pixelsPerUnit,
          .align = kAligns[Column(label.alignment)]};
}

void AddLabel(const platform::Text& label, const glm::mat4& toWorld, int sortOrder,
              const RecordTarget& target) {
  const auto* element = label.gameObject().GetComponent<platform::RectTransform>();
  if (!element || label.text.empty()) return;
  const glm::vec3 center(toWorld[3]);
  // Pixels per unit of the element's own space.
  const float scale = target.frame.PixelsPerUnit(center) * glm::length(glm::vec3(toWorld[1]));
  // Letters under 3 pixels high are left out, which also keeps a scale of zero from the divisions
  // below.
  if (static_cast<float>(label.fontSize) * scale < 3.0f || scale <= 0.0f) return;
  const platform::Rect rect = element->rect();
  const TextBlock& block =
      target.texts.Get({&label, target.view}, label.text, LabelRules(label, rect.size, scale));
  // The text's free room in the rectangle, shared out by the alignment.
  const glm::vec2 room = rect.size - block.size / scale;
  // Half the free room per column or row: with 60 units to spare across, the text starts 0, 30 or
  // 60 units in. When the text is larger than its rectangle the room is negative, and centred text
  // then spills over both sides alike.
  const glm::vec2 corner(rect.min().x + room.x * 0.5f * static_cast<float>(Column(label.alignment)),
                         rect.max().y - room.y * 0.5f * static_cast<float>(Row(label.alignment)));
  glm::vec3 topLeft(toWorld * glm::vec4(corner, 0.0f, 1.0f));
  if (target.frame.overlay()) topLeft = glm::round(topLeft);
  // The world steps of one pixel along the text and down it. The element's y axis points up while
  // lines run downwards from topLeft, hence the minus sign.
  const glm::vec3 right = glm::vec3(toWorld[0]) / scale;
  const glm::vec3 down = -glm::vec3(toWorld[1]) / scale;
  AddTextBlock(target.list, Base(target, sortOrder, center, true), block, topLeft, right, down,
               label.color);
}

// The cast does not check the type, so part.kind has to agree with what the component really is.
template <class T>
const T& As(const Part& part) {
  return static_cast<const T&>(*part.component);
}

}  // namespace

// Lays the label out under the rules AddLabel uses, so at the same pixels per unit both ask for
// the same sizes and box. A label without a RectTransform is fitted to a box of zero size.
FittedText FitLabel(GlyphAtlas& atlas, const platform::Text& label, float pixelsPerUnit) {
  const auto* element = label.gameObject().GetComponent<platform::RectTransform>();
  const glm::vec2 rect = element ? element->rect().size : glm::vec2(0.0f);
  return LayOut(atlas, label.text, LabelRules(label, rect, pixelsPerUnit));
}

// Puts the colour's brightness in all three channels, weighted as in TextColorOn, and keeps its
// alpha: pure red becomes a grey of 0.299.
Color Greyed(const Color& color) {
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {brightness, brightness, brightness, color.a};
}

void AddPartRecords(const Part& part, const glm::mat4& toWorld, int sortOrder,
                    const RecordTarget& target) {
  switch (part.kind) {
    case Part::Kind::Look:
      AddLook(As<platform::Look>(part), toWorld, sortOrder, target);
      return;
    case Part::Kind::Particles:
      AddParticles(As<platform::ParticleEffect>(part), toWorld, sortOrder, target);
      return;
    case Part::Kind::Line:
      // Lines go without toWorld, since their positions are used as they stand; moving the object
      // does not move its line.
      AddLine(As<platform::LineRenderer>(part), sortOrder, target);
      return;
    case Part::Kind::WorldText:
      AddTextMesh(As<platform::TextMesh>(part), toWorld, sortOrder, target);
      return;
    case Part::Kind::Image:
      AddImage(As<platform::Image>(part), toWorld, sortOrder, target);
      return;
    case Part::Kind::Label:
      AddLabel(As<platform::Text>(part), toWorld, sortOrder, target);
      return;
  }
}

}  // namespace render
