#pragma once

#include <vector>

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace render {

// One thing an object shows.
struct Part {
  enum class Kind { Look, Particles, Line, WorldText, Image, Label };
  Kind kind;
  const platform::Component* component;
};

// Adds what the object shows, in the order its components were added: its
// looks, particle effects, lines and 3-D texts, and on a canvas also its
// images and labels.
void CollectParts(const platform::GameObject& object, bool onCanvas, std::vector<Part>& out);

// Where a part goes in the world's drawing order: its look's sort order, or
// for the object's other parts the sort order of its first look (0 without
// one); higher draws later.
int SortOrderOf(const Part& part);

}  // namespace render
