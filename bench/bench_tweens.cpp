// One frame of the tween system with 200 running tweens: a third each of
// float, vector and colour values, every one with an update callback.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Tweens;

constexpr int kTweens = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1e9f;  // no tween ends while the benchmark runs

void BM_AdvanceRunningTweens(benchmark::State& state) {
  platform::ResetClassWideState();
  platform::Scene scene;
  Tweens& tweens = scene.system<Tweens>();
  // Sized once and never resized, as the tweens' callbacks refer to these vectors and index into
  // them on each frame.
  std::vector<float> floats(kTweens, 0.0f);
  std::vector<Color> colours(kTweens, platform::colors::white);
  long updates = 0;
  for (int i = 0; i < kTweens; ++i) {
    GameObject& object = scene.CreateObject("tweened");
    platform::Tween tween;
    // 200 does not divide by three: the float and vector cases get 67 tweens each, the colour case
    // 66.
    switch (i % 3) {
      case 0:
        tween = tweens.To<float>(
            object, [&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; },
            100.0f, kForever);
        break;
      case 1:
        // This tween works on the object's own transform, so it needs no getter or setter here.
        tween = tweens.MoveLocal(object.transform(), glm::vec3(10, 20, 30), kForever);
        break;
      default:
        tween = tweens.To<Color>(
            object, [&colours, i] { return colours[i]; },
            [&colours, i](Color c) { colours[i] = c; }, platform::colors::clear, kForever);
        break;
    }
    tween.OnUpdate([&updates] { ++updates; });
  }
  for (auto _ : state) {
    // The clock moves before the tweens run, by the same step they are given.
    platform::Time::Advance(kFrame);
    tweens.Run(kFrame);
  }
  benchmark::DoNotOptimize(floats.data());
  benchmark::DoNotOptimize(colours.data());
  // Guards the measurement: 1,000 iterations must give exactly 200,000 updates. A tween that ended
  // early or was skipped would make the frame look cheaper than it is.
  if (updates != static_cast<long>(state.iterations()) * kTweens) {
    state.SkipWithError("not every tween advanced in every frame");
  }
  state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_AdvanceRunningTweens);

}  // namespace
