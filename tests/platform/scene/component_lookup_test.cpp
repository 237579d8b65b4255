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
// Found through the scene's list of them instead of a walk of every object.
class Lens : public platform::Component {
 public:
  static constexpr bool kListedByScene = true;
};
class WideLens : public Lens {};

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

// A listed class is found as a walk of the objects would find it: by the
// objects' creation whatever the order the components came in, then as
// added to one object, leaving out the destroyed, the inactive and the freed.
TEST_F(ComponentLookup, ListedClassesAreFoundInTheOrderOfTheObjects) {
  GameObject& a = scene->CreateObject("a");
  GameObject& b = scene->CreateObject("b");
  GameObject& c = scene->CreateObject("c");
  Lens& onC = c.AddComponent<Lens>();
  WideLens& onB = b.AddComponent<WideLens>();
  Lens& onA = a.AddComponent<Lens>();
  Lens& secondOnA = a.AddComponent<Lens>();
  EXPECT_EQ(scene->FindObjectsOfType<Lens>(), (std::vector<Lens*>{&onA, &secondOnA, &onB, &onC}));
  EXPECT_EQ(scene->FindObjectsOfType<WideLens>(), (std::vector<WideLens*>{&onB}));

  scene->Destroy(onA);
  b.SetActive(false);
  EXPECT_EQ(scene->FindObjectOfType<Lens>(), &secondOnA) << "at once, before the frame ends";
  EXPECT_EQ(scene->FindObjectsOfType<Lens>(), (std::vector<Lens*>{&secondOnA, &onC}));
  EXPECT_EQ(scene->FindObjectsOfType<Lens>(true), (std::vector<Lens*>{&secondOnA, &onB, &onC}));

  scene->Destroy(a);
  scene->Step(0.0f);
  GameObject& d = scene->CreateObject("d");
  Lens& onD = d.AddComponent<Lens>();
  EXPECT_EQ(scene->FindObjectsOfType<Lens>(true), (std::vector<Lens*>{&onB, &onC, &onD}));
}

}  // namespace
