/*
 * Feeds raw keys, buttons, pointer moves and touches into Input and checks what a game would read
 * in each frame. The Queue calls store events, BeginFrame turns them into the state of one frame,
 * and the getters then read that state until the next BeginFrame. A frame takes in one press or
 * release of a switch or finger, and later ones wait their turn, so a quick tap is not lost.
 * Touches also drive the pointer and button 0, which ties the touch tests to the mouse tests. The
 * state is static and outlives a single case in a loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/device/Input.h"
#include "platform/device/Log.h"
#include "support/Fresh.h"

namespace {

using platform::Input;
using platform::KeyCode;
using platform::Touch;
using platform::TouchAction;
using platform::TouchPhase;

using InputFrames = testing_support::Fresh;

// A switch the game reads as down, held and up: the back key or a pointer button.
struct SwitchCase {
  std::string name;
  // Takes effect at the next BeginFrame, not at once.
  std::function<void(bool down)> queue;
  std::function<bool()> down;
  std::function<bool()> held;
  std::function<bool()> up;
};

// Lets one test body check the back key and the three pointer buttons by the same rules.
std::vector<SwitchCase> Switches() {
  std::vector<SwitchCase> cases{{"back key", [](bool d) { Input::QueueKey(KeyCode::Escape, d); },
                                 [] { return Input::GetKeyDown(KeyCode::Escape); },
                                 [] { return Input::GetKey(KeyCode::Escape); },
                                 [] { return Input::GetKeyUp(KeyCode::Escape); }}};
  for (int button = 0; button < 3; ++button) {
    // The lambdas copy the button number because they run after the loop, when the variable is
    // gone.
    cases.push_back({"pointer button " + std::to_string(button),
                     [button](bool d) { Input::QueueMouseButton(button, d); },
                     [button] { return Input::GetMouseButtonDown(button); },
                     [button] { return Input::GetMouseButton(button); },
                     [button] { return Input::GetMouseButtonUp(button); }});
  }
  return cases;
}

// Down, held, up after each BeginFrame.
std::string Seen(const SwitchCase& s) {
  // A press reads as "DH-", holding as "-H-", the release as "--U" and rest as "---". Down comes
  // together with held, but up does not.
  return std::string(s.down() ? "D" : "-") + (s.held() ? "H" : "-") + (s.up() ? "U" : "-");
}

TEST_F(InputFrames, DownAndUpAreTrueInExactlyOneFrame) {
  for (const SwitchCase& s : Switches()) {
    SCOPED_TRACE(s.name);
    s.queue(true);
    Input::BeginFrame();
    EXPECT_EQ(Seen(s), "DH-");
    Input::BeginFrame();
    EXPECT_EQ(Seen(s), "-H-");
    s.queue(false);
    Input::BeginFrame();
    EXPECT_EQ(Seen(s), "--U");
    Input::BeginFrame();
    EXPECT_EQ(Seen(s), "---");
  }
}

TEST_F(InputFrames, EachChangeQueuedInOneFrameIsSeenInAFrameOfItsOwn) {
  for (const SwitchCase& s : Switches()) {
    SCOPED_TRACE(s.name);
    // A tap shorter than a frame, then a second one.
    s.queue(true);
    s.queue(false);
    s.queue(true);
    s.queue(false);
    std::vector<std::string> frames;
    // Four changes take four frames; the fifth shows that nothing is left in the queue.
    for (int i = 0; i < 5; ++i) {
      Input::BeginFrame();
      frames.push_back(Seen(s));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"DH-", "--U", "DH-", "--U", "---"}));
  }
}

TEST_F(InputFrames, KeyRepeatsAndStrayReleasesChangeNothing) {
  for (const SwitchCase& s : Switches()) {
    SCOPED_TRACE(s.name);
    s.queue(false);  // released without a press
    Input::BeginFrame();
    // A release with no press before it must not read as up.
    EXPECT_EQ(Seen(s), "---");
    s.queue(true);
    Input::BeginFrame();
    s.queue(true);  // the system repeating a held key
    Input::BeginFrame();
    // A second press of a held switch must not read as down again, or one long press would act
    // twice. The switch stays held after this, which is harmless because the next case reads
    // another one.
    EXPECT_EQ(Seen(s), "-H-");
  }
}

// Counts the frames in which the back key reads as down during Update.
class BackKeyCounter : public platform::Behaviour {
 public:
  // Runs inside the scene's Step, so it sees the state the last BeginFrame made.
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) ++downFrames;
  }
  int downFrames = 0;
};

TEST_F(InputFrames, ABehaviourSeesOnePressInOneFrameOfTheLoop) {
  auto& counter = scene->CreateObject("counter").AddComponent<BackKeyCounter>();
  Input::QueueKey(KeyCode::Escape, true);
  // The key is not released, so it is down in the first frame and merely held in the other three.
  // Counting held frames would give 4.
  for (int frame = 0; frame < 4; ++frame) {
    // Has to come before Step, since Update reads this frame's input.
    Input::BeginFrame();
    scene->Step(1.0f / 60.0f);
  }
  EXPECT_EQ(counter.downFrames, 1);
}

// Buttons run from 0 to 2. Queueing another one logs an error, while reading one gives false. The
// log is checked after the reads, so reading -1 must not add a line behind the one about button 3.
TEST_F(InputFrames, UnknownPointerButtonIsRefusedWithAnError) {
  Input::QueueMouseButton(3, true);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButton(3));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().level, platform::LogLevel::Error);
  EXPECT_NE(platform::Log::Lines().back().text.find("pointer button 3"), std::string::npos);
}

TEST_F(InputFrames, PointerAxesAreThisFramesMovementAtTenPixelsAUnit) {
  Input::QueueMouseMove({500, 800});  // the first position known: no movement yet
  Input::BeginFrame();
  EXPECT_EQ(Input::mousePosition(), glm::vec2(500, 800));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

  Input::QueueMouseMove({510, 790});
  Input::QueueMouseMove({520, 805});
  Input::BeginFrame();
  EXPECT_EQ(Input::mousePosition(), glm::vec2(520, 805));
  // Both moves count: x goes from 500 to 520, 20 pixels or 2 units. y dips to 790 but ends 5 above
  // 800, which gives 0.5.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.5f);

  // With no new move the axes fall back to zero, as they hold one frame's movement and not the
  // last known one.
  Input::BeginFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

TEST_F(InputFrames, UnknownAxisReadsZeroWithAnErrorNamingIt) {
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().level, platform::LogLevel::Error);
  EXPECT_NE(platform::Log::Lines().back().text.find("\"Horizontal\""), std::string::npos);
}

// One event as the system would send it, queued before a frame.
struct RawTouch {
  int finger;
  TouchAction action;
  glm::vec2 position;
};

struct SeenTouch {
  int finger;
  TouchPhase phase;
  glm::vec2 position;
  // Movement since the frame before, and zero for a finger that has just begun.
  glm::vec2 delta;
};

// The two lists run side by side: expected[i] is what must be seen after frames[i] was queued and
// BeginFrame called. A case needs an entry in both for every frame, even an empty one.
struct TouchCase {
  std::string name;
  std::vector<std::vector<RawTouch>> frames;     // raw events queued before each frame
  std::vector<std::vector<SeenTouch>> expected;  // the touches of each frame
};

const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  // Reached by a value that matches none of the cases, so that the function still returns a name.
  return "?";
}

// Turns a touch into text such as "7 Moved at 110,195 by 10,-5", so that a failed comparison is
// readable. Fractions are cut off, so the cases keep to whole pixels.
std::string Describe(int finger, TouchPhase phase, glm::vec2 position, glm::vec2 delta) {
  return std::to_string(finger) + " " + PhaseName(phase) + " at " +
         std::to_string(static_cast<int>(position.x)) + "," +
         std::to_string(static_cast<int>(position.y)) + " by " +
         std::to_string(static_cast<int>(delta.x)) + "," +
         std::to_string(static_cast<int>(delta.y));
}

std::vector<TouchCase> TouchCases() {
  using enum TouchAction;
  using enum TouchPhase;
  // An empty list of events still runs a frame: a finger that is down reads as Stationary, and one
  // that ended in the frame before is gone. In the second case the moves and the lift add up from
  // 0,0 to 9,8, and the whole distance is reported with Ended. Where a finger goes down and up in
  // one frame, or up and down, the second change waits for the next frame, so no phase is skipped.
  return {
      {"a finger's life",
       {{{7, Down, {100, 200}}}, {}, {{7, Move, {110, 195}}}, {{7, Up, {110, 195}}}, {}},
       {{{7, Began, {100, 200}, {0, 0}}},
        {{7, Stationary, {100, 200}, {0, 0}}},
        {{7, Moved, {110, 195}, {10, -5}}},
        {{7, Ended, {110, 195}, {0, 0}}},
        {}}},
      {"moves within a frame add up, and the last one lifts it",
       {{{1, Down, {0, 0}}}, {{1, Move, {5, 0}}, {1, Move, {5, 8}}, {1, Up, {9, 8}}}, {}},
       {{{1, Began, {0, 0}, {0, 0}}}, {{1, Ended, {9, 8}, {9, 8}}}, {}}},
      {"a tap inside one frame still begins before it ends",
       {{{2, Down, {40, 40}}, {2, Up, {40, 40}}}, {}, {}},
       {{{2, Began, {40, 40}, {0, 0}}}, {{2, Ended, {40, 40}, {0, 0}}}, {}}},
      {"the system takes a finger away",
       {{{4, Down, {1, 1}}}, {{4, Cancel, {1, 1}}}, {}},
       {{{4, Began, {1, 1}, {0, 0}}}, {{4, Canceled, {1, 1}, {0, 0}}}, {}}},
      {"fingers keep the order they were put down in",
       {{{5, Down, {10, 10}}, {3, Down, {20, 20}}}, {{5, Up, {10, 10}}}, {}},
       {{{5, Began, {10, 10}, {0, 0}}, {3, Began, {20, 20}, {0, 0}}},
        {{5, Ended, {10, 10}, {0, 0}}, {3, Stationary, {20, 20}, {0, 0}}},
        {{3, Stationary, {20, 20}, {0, 0}}}}},
      {"a finger lifted and put down again in one frame",
       {{{6, Down, {0, 0}}}, {{6, Up, {0, 0}}, {6, Down, {50, 50}}}, {}},
       {{{6, Began, {0, 0}, {0, 0}}},
        {{6, Ended, {0, 0}, {0, 0}}},
        {{6, Began, {50, 50}, {0, 0}}}}},
      {"events of a finger that is not down are dropped",
       {{{8, Move, {3, 3}}, {8, Up, {3, 3}}}, {}},
       {{}, {}}},
  };
}

TEST_F(InputFrames, TouchesGoThroughTheirPhasesFrameByFrame) {
  for (const TouchCase& c : TouchCases()) {
    SCOPED_TRACE(c.name);
    platform::ResetClassWideState();  // no fingers left over from the case before
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      for (const RawTouch& raw : c.frames[frame]) {
        Input::QueueTouch(raw.finger, raw.action, raw.position);
      }
      Input::BeginFrame();
      std::vector<std::string> seen, expected;
      for (const Touch& t : Input::touches()) {
        seen.push_back(Describe(t.fingerId, t.phase, t.position, t.deltaPosition));
      }
      for (const SeenTouch& t : c.expected[frame]) {
        expected.push_back(Describe(t.finger, t.phase, t.position, t.delta));
      }
      // Compares the order as well as the touches, which is how the case about the order of
      // fingers is checked.
      EXPECT_EQ(seen, expected) << "frame " << frame;
      EXPECT_EQ(Input::touchCount(), static_cast<int>(expected.size()));
    }
  }
}

TEST_F(InputFrames, TheFirstFingerWorksThePointerAsAMouse) {
  // One call is one frame: it queues the events in the order given, then starts the frame.
  const auto frame = [](std::initializer_list<RawTouch> raws) {
    for (const RawTouch& raw : raws) Input::QueueTouch(raw.finger, raw.action, raw.position);
    Input::BeginFrame();
  };
  frame({{3, TouchAction::Down, {100, 200}}});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the pointer jumps to a new finger";

  frame({{3, TouchAction::Move, {110, 200}}, {3, TouchAction::Move, {120, 180}}});
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // From 100 to 120 is 20 pixels, so 2 units, and y falls from 200 to 180 for -2.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);

  // A second finger leaves the pointer to the first.
  frame({{4, TouchAction::Down, {500, 500}}});
  frame({{4, TouchAction::Move, {600, 600}}});
  EXPECT_EQ(Input::mousePosition(), glm::vec2(120, 180));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

  frame({{3, TouchAction::Up, {130, 180}}});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The lift came at x 130, 10 pixels on from 120, and that last movement still counts.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);

  // Once it is lifted, the next finger put down takes the pointer over.
  frame({{4, TouchAction::Move, {610, 600}}, {5, TouchAction::Down, {40, 50}}});
  // Finger 4 is still down and even moves in this frame, but it does not inherit the pointer. Just
  // a finger put down while the pointer is free takes it.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 50));
  frame({{5, TouchAction::Cancel, {40, 50}}});
  // A canceled finger releases the button like a lifted one, so the button cannot stay stuck.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFrames, AMouseThatIsAlsoAFingerIsNotCountedTwice) {
  // As the window sends a mouse drag: the pointer, its button and finger 0.
  const auto frame = [](TouchAction action, glm::vec2 at) {
    Input::QueueMouseMove(at);
    // A drag changes the position alone; the button is queued when it goes down or up.
    if (action != TouchAction::Move) Input::QueueMouseButton(0, action == TouchAction::Down);
    Input::QueueTouch(0, action, at);
    Input::BeginFrame();
  };
  frame(TouchAction::Down, {300, 300});
  frame(TouchAction::Move, {330, 280});
  // 30 pixels give 3 units. Adding the finger's movement to the mouse's would give 6.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  frame(TouchAction::Up, {330, 280});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Press and release each arrived twice, from the button and from the finger. This extra frame
  // would bring out a duplicate still waiting in the queue.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, TouchIndexOutsideTheTouchesThrows) {
  Input::QueueTouch(0, TouchAction::Down, {1, 1});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // The argument is a place among this frame's touches, so with one finger down 1 is already past
  // the end.
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

}  // namespace
