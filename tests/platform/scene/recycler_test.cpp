#include "platform/scene/Recycler.h"

#include <gtest/gtest.h>

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Ref;

class Label : public platform::Component {
 public:
  explicit Label(int value) : value(value) {}
  int value;
};

using Recycling = testing_support::Fresh;

// A new object may land where a freed one was; references to the freed one
// must still read as null, and the newcomer starts as built.
TEST_F(Recycling, AFreedObjectsPlaceServesTheNextOneAndOldReferencesStayNull) {
  GameObject& first = scene->CreateObject("first");
  Label& firstLabel = first.AddComponent<Label>(1);
  const void* objectPlace = &first;
  const void* labelPlace = &firstLabel;
  const Ref<GameObject> object(first);
  const Ref<Label> label(firstLabel);
  scene->Destroy(first);
  Run(1);
  ASSERT_FALSE(object);
  ASSERT_FALSE(label);

  GameObject& second = scene->CreateObject("second");
  Label& secondLabel = second.AddComponent<Label>(2);
  if (platform::Recycler::KeepsBlocks()) {
    EXPECT_EQ(&second, objectPlace);
    EXPECT_EQ(&secondLabel, labelPlace);
  }
  EXPECT_FALSE(object) << "a reference outlives the memory it pointed at";
  EXPECT_FALSE(label);
  EXPECT_EQ(second.name(), "second");
  EXPECT_EQ(second.GetComponent<Label>(), &secondLabel);
  EXPECT_EQ(secondLabel.value, 2);
  EXPECT_EQ(Ref<Label>(secondLabel).get(), &secondLabel);
}

}  // namespace
