/*
 * Looks up components by class, on one object and across a scene, and checks which one is
 * returned. A class is matched by what a component really is, so asking for a base finds a derived
 * component, and the first match in order wins. Destroying a component or deactivating an object
 * then changes the answers without a frame being run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;

class Shape : public platform::Component {};
class Square : public Shape {};
class Circle : public Shape {};
class Tint : public platform::Behaviour {};
// Not a component: found by a cast alone.
class Tappable {
 public:
  virtual ~Tappable() = default;
};
// Its component part does not start the object.
class TappableSquare : public Tappable, public Square {};

using ComponentLookup = testing_support::Fresh;

// Each class answers for itself whatever was asked of another class before,
// in any order, and a derived class is found as its bases.
TEST_F(ComponentLookup, FirstMatchInOrderWithDerivedClassesFoundAsTheirBases) {
  GameObject& a = scene->CreateObject("a");
  // Stands ahead of the shapes, so a search for a shape has to pass over a component of another
  // kind first.
  a.AddComponent<Tint>();
  Square& square = a.AddComponent<Square>();
  Circle& circle = a.AddComponent<Circle>();
  GameObject& b = scene->CreateObject("b");
  TappableSquare& tappable = b.AddComponent<TappableSquare>();
  Tint& tint = b.AddComponent<Tint>();

  // The second round repeats the questions after each class has been both found and missed, so an
  // answer wrongly carried over from an earlier lookup would show.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(b.GetComponent<Square>(), &tappable);
    EXPECT_EQ(a.GetComponent<Shape>(), &square);
    EXPECT_EQ(a.GetComponent<Circle>(), &circle);
    EXPECT_EQ(a.GetComponent<TappableSquare>(), nullptr) << "a plain square is not one";
    EXPECT_EQ(b.GetComponent<Circle>(), nullptr);
    EXPECT_EQ(b.GetComponent<Shape>(), &tappable);
    EXPECT_EQ(b.GetComponent<TappableSquare>(), &tappable);
    // Tappable and Square are separate bases at different places in the object, so the expected
    // pointer is converted by a cast too.
    EXPECT_EQ(b.GetComponent<Tappable>(), static_cast<Tappable*>(&tappable));
    EXPECT_EQ(a.GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(b.GetComponent<platform::Behaviour>(), &tint);
    EXPECT_EQ(a.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));
    EXPECT_EQ(scene->FindObjectsOfType<Square>(), (std::vector<Square*>{&square, &tappable}));
    // Asked through the base class, the component still answers by its real class, and gives null
    // for one it is not.
    const platform::Component& asked = tappable;
    EXPECT_EQ(asked.As<Square>(), &tappable);
    EXPECT_EQ(asked.As<Circle>(), nullptr);
  }
}

TEST_F(ComponentLookup, DestroyedComponentsAndInactiveObjectsAreLeftOut) {
  GameObject& a = scene->CreateObject("a");
  Square& square = a.AddComponent<Square>();
  Circle& circle = a.AddComponent<Circle>();
  GameObject& b = scene->CreateObject("b");
  Square& later = b.AddComponent<Square>();
  EXPECT_EQ(a.GetComponent<Shape>(), &square);

  scene->Destroy(square);
  EXPECT_EQ(a.GetComponent<Shape>(), &circle) << "at once, before the frame ends";
  EXPECT_EQ(scene->FindObjectOfType<Square>(), &later);

  b.SetActive(false);
  // A search of the scene passes over inactive objects unless it is given true.
  EXPECT_EQ(scene->FindObjectOfType<Square>(), nullptr);
  EXPECT_EQ(scene->FindObjectOfType<Square>(true), &later);
  EXPECT_EQ(b.GetComponent<Square>(), &later) << "an object's own lookup ignores activity";
}

}  // namespace
