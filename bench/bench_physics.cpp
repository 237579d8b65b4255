// One physics step of a city at full load: three tiles of 30 items scrolling
// past the cleaner and the strip triggers, 20 cars driving to their end point
// and 20 pedestrians walking their queue, with every report delivered.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Rigidbody;
using platform::SphereCollider;

// The simulated time of one step; the scrolling and walking in Move() go by fixed distances per
// call and do not depend on it.
constexpr float kStep = 1.0f / 60.0f;
constexpr float kTileLength = 153.0f;
constexpr int kTiles = 3;
constexpr int kItemsPerTile = 30;
constexpr int kCars = 20;
constexpr int kWalkers = 20;

// Counts the reports its object hears.
class Listener : public platform::Behaviour {
 public:
  // Each object counts for itself, so a contact that two listening objects both hear adds two.
  explicit Listener(long& reports) : reports_(reports) {}
  void OnTriggerEnter(platform::Collider&) override { ++reports_; }
  void OnTriggerExit(platform::Collider&) override { ++reports_; }
  void OnCollisionEnter(const platform::Collision&) override { ++reports_; }

 private:
  long& reports_;
};

// Builds the scene once and lends out its physics world; a benchmark then calls Move() and the
// world's Run() by turns. The listeners hold a reference to `reports`, which is declared before
// `scene_` and so outlives the objects in it.
class City {
 public:
  City() {
    GameObject& world = scene_.CreateObject("World_1");
    GameObject& strip = scene_.CreateObject("Root", &world);
    // The centres start at 27, 180 and 333, one tile length apart, so the edges meet. The first
    // tile spans -49.5 to 103.5 and begins just right of the trigger at -50.
    for (int t = 0; t < kTiles; ++t) BuildTile(strip, 27.0f + t * kTileLength);
    Trigger("cleaner", {0, 0.5f, 0}, {2, 3, 20}, "Untagged");
    Trigger("create", {-50, 0, 0}, {0.2f, 3, 20}, "CreateCollision");
    Trigger("uninstall", {-126, 0, 0}, {0.2f, 3, 20}, "UninstallCollison");

    GameObject& route = scene_.CreateObject("CarsRoot", &world);
    // The cars start from -100 to 90 on z = 30, the line on which the end box stands.
    for (int c = 0; c < kCars; ++c) BuildCar(route, -100.0f + c * 10.0f);
    Solid("end", {90, 0, 30}, {1, 3, 6});
    // The walkers start from -10 to 9 on z = -15, in line with the two player triggers.
    for (int w = 0; w < kWalkers; ++w) BuildWalker(route, -10.0f + w * 1.0f);
    Trigger("PlayerEnd", {10.5f, 0, -15}, {0.5f, 2, 2}, "PlayerEnd");
    Trigger("PlayerDoorEnd", {5, 0, -15}, {0.5f, 2, 2}, "PlayerDoorEnd");
  }

  // What the frame does between physics steps: the mover scrolls the tiles,
  // the paths walk the pedestrians (the cars move by their velocity).
  void Move() {
    for (GameObject* tile : tiles_) {
      glm::vec3& at = tile->transform().localPosition;
      // A tile wraps only once its right edge has passed the trigger at -126. The first one goes
      // from -203 to 256, which is one tile length behind the last tile, by then at 103, so the
      // strip stays without gaps.
      at.x -= 0.5f;
      if (at.x < -126.0f - kTileLength / 2) at.x += kTiles * kTileLength;
    }
    for (GameObject* car : cars_) {
      glm::vec3& at = car->transform().localPosition;
      // Twenty cars 10 apart fill the 200 taken off here, so a wrapped car keeps its spacing:
      // 100.1 becomes -99.9.
      if (at.x > 100.0f) at.x -= 200.0f;
    }
    for (GameObject* walker : walkers_) {
      glm::vec3& at = walker->transform().localPosition;
      at.x += 0.05f;
      // The walk from -10 to 12 crosses the triggers at 5 and 10.5 and repeats after about 440
      // calls.
      if (at.x > 12.0f) at.x -= 22.0f;
    }
  }

  platform::PhysicsWorld& world() { return scene_.system<platform::PhysicsWorld>(); }
  const std::vector<GameObject*>& cars() const { return cars_; }
  long reports = 0;

 private:
  void BuildTile(GameObject& strip, float x) {
    GameObject& tile = scene_.CreateObject("citys", &strip);
    tile.transform().localPosition = {x, -0.15f, 0};
    tile.AddComponent<BoxCollider>().size = {kTileLength, 0.2f, 20};
    tile.AddComponent<Listener>(reports);
    for (int i = 0; i < kItemsPerTile; ++i) {
      GameObject& item = scene_.CreateObject("garbage", &tile);
      item.tag = "Rubbish";
      // Centres each item in a slot of 153 / 30 = 5.1: the first lies at -73.95 from the tile's
      // centre, the last at 73.95.
      const float along = -kTileLength / 2 + (i + 0.5f) * kTileLength / kItemsPerTile;
      // The remainder scatters the items over z = -8 to 8, inside the tile's 20: item 3 gives 21 %
      // 17 = 4 and lies at -4.
      item.transform().localPosition = {along, 0.4f, -8.0f + (i * 7 % 17)};
      item.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
      item.AddComponent<Listener>(reports);
    }
    tiles_.push_back(&tile);
  }

  void BuildCar(GameObject& route, float x) {
    GameObject& car = scene_.CreateObject("car", &route);
    car.tag = "Car";
    car.transform().localPosition = {x, 0, 30};
    car.AddComponent<BoxCollider>().size = {2, 1, 1};
    Rigidbody& body = car.AddComponent<Rigidbody>();
    // Without gravity the car needs no ground under it, and its velocity alone drives it along x.
    body.useGravity = false;
    body.velocity = {8, 0, 0};
    car.AddComponent<Listener>(reports);
    cars_.push_back(&car);
  }

  void BuildWalker(GameObject& route, float x) {
    GameObject& walker = scene_.CreateObject("walker", &route);
    walker.tag = "Player";
    walker.transform().localPosition = {x, 0, -15};
    walker.AddComponent<SphereCollider>().radius = 0.3f;
    // Kinematic, because Move() sets the position directly and forces must not add to it.
    walker.AddComponent<Rigidbody>().isKinematic = true;
    walker.AddComponent<Listener>(reports);
    walkers_.push_back(&walker);
  }

  // Solid() returns only the collider, so the object is found again by its name to be tagged; the
  // name must be unique in the scene.
  void Trigger(const std::string& name, glm::vec3 at, glm::vec3 size, const std::string& tag) {
    Solid(name, at, size).isTrigger = true;
    scene_.Find(name)->tag = tag;
  }

  BoxCollider& Solid(const std::string& name, glm::vec3 at, glm::vec3 size) {
    GameObject& object = scene_.CreateObject(name);
    object.transform().localPosition = at;
    object.AddComponent<Listener>(reports);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }

  platform::Scene scene_;
  // These pointers are borrowed: the objects belong to `scene_`.
  std::vector<GameObject*> tiles_;
  std::vector<GameObject*> cars_;
  std::vector<GameObject*> walkers_;
};

void BM_PhysicsStep(benchmark::State& state) {
  platform::ResetClassWideState();
  City city;
  platform::PhysicsWorld& world = city.world();
  // 600 steps are 10 simulated seconds, enough for the first tile (460 steps) and the walkers to
  // have wrapped once before the measuring starts.
  for (int warm = 0; warm < 600; ++warm) {
    city.Move();
    world.Run(kStep);
  }
  // Drops the warm-up's reports, since the average below divides by the measured steps only.
  city.reports = 0;
  for (auto _ : state) {
    city.Move();
    world.Run(kStep);
  }
  state.counters["reports/step"] =
      benchmark::Counter(static_cast<double>(city.reports), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep);

// The cars' proximity look-around of one frame: a 0.5 sphere around each car.
void BM_CarProximityQueries(benchmark::State& state) {
  platform::ResetClassWideState();
  City city;
  platform::PhysicsWorld& world = city.world();
  city.Move();
  world.Run(kStep);
  // Nothing moves between iterations, so each one repeats the same 20 queries.
  for (auto _ : state) {
    for (GameObject* car : city.cars()) {
      benchmark::DoNotOptimize(world.OverlapSphere(car->transform().position(), 0.5f));
    }
  }
}
BENCHMARK(BM_CarProximityQueries);

}  // namespace
