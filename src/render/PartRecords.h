#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/scene/Color.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/KeptPerOwner.h"
#include "render/ModelLibrary.h"
#include "render/ObjectParts.h"
#include "render/TextLayout.h"
#include "render/TextLayoutCache.h"
#include "render/ViewFrame.h"

namespace platform {
class Text;
}

namespace render {

// A line's records as last made and what they were made from: a line whose
// points, look and view stay the same (a route drawn once) is not worked out
// again, which for a densely sampled one is most of its cost.
struct KeptLine {
  std::vector<glm::vec3> positions;
  float width = 0.0f;
  platform::Color color{0.0f};
  bool loop = false;
  int sortOrder = 0;
  bool onCanvas = false;
  std::optional<ViewFrame> frame;
  std::vector<DrawRecord> records;
};

// Where a part's records go: the list, the view they are seen in, and
// whether that is a canvas (drawn flat in its order) or a camera's world;
// what is kept between frames for texts and lines.
struct RecordTarget {
  DrawList& list;
  TextLayoutCache& texts;
  KeptPerOwner<KeptLine>& lines;
  const ViewFrame& frame;
  std::uint16_t view;
  bool onCanvas;
  const ModelLibrary* models = nullptr;  // what looks on models show; none: nothing
};

// The records of what one part shows: a look as its mesh (on a canvas flat:
// a sphere as a disc, the rest as its rectangle), or on a model as a mesh per
// node, posed by its clip with any text of it on its
// front; each live particle as a disc; a line as bands through its points
// with round joints; a 3-D text centred on its object facing the viewer; an
// image as its rectangle with rounded corners, the part its fill shows, in
// its colour times a button's tint, grey for any material other than its
// own; a label fitted to its rectangle (FitLabel) and placed by its
// alignment. `toWorld` is the part's object's placement.
void AddPartRecords(const Part& part, const glm::mat4& toWorld, int sortOrder,
                    const RecordTarget& target);

// A label's text as drawn, `pixelsPerUnit` pixels to a unit of its rectangle:
// shrunk to fit the rectangle down to a share of its font size, then wrapped,
// then cut with an ellipsis.
FittedText FitLabel(GlyphAtlas& atlas, const platform::Text& label, float pixelsPerUnit);

// The colour drawn for a grey material: the colour's brightness in every channel.
platform::Color Greyed(const platform::Color& color);

}  // namespace render
