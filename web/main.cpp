// The game in a web browser: the same start-up as the desktop's window
// (tables checked, the save opened, the scene built), on the page's canvas.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>

#include "BrowserGame.h"
#include "PageTextExchange.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/audio/WebAudioOutput.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/device/TextExchange.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/store/BrowserStore.h"
#include "platform/store/LocalStorageSlot.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SlotImportBackup.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "tables/tool/TableCheck.h"

namespace {

// Where the page's files put the compiled tables.
constexpr const char* kResources = "/resources";
// The local storage key the save is kept under.
constexpr const char* kSaveKey = "citysweep";

platform::Scene* theScene = nullptr;
web::BrowserGame* theGame = nullptr;

struct PageOptions {
  std::optional<platform::DateTime> now;
  std::optional<std::uint64_t> seed;
  std::optional<long> frames;
};

// The page passes its query as arguments: --now "yyyy-MM-dd HH:mm:ss", --seed N,
// --frames N (the game holds still after N steps).
PageOptions Parse(int argc, char** argv) {
  PageOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--now") {
      options.now = platform::DateTime::Parse(value);
      if (!options.now)
        throw std::runtime_error("now=" + value + " is not a date-time like 2026-03-05 14:07:09");
    } else if (name == "--seed" || name == "--frames") {
      char* end = nullptr;
      const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || value[0] == '-') {
        throw std::runtime_error(name.substr(2) + "=" + value + " is not a whole number");
      }
      if (name == "--seed") options.seed = number;
      if (name == "--frames") options.frames = static_cast<long>(number);
    }
  }
  return options;
}

void Start(const PageOptions& options) {
  platform::ResetClassWideState();
  platform::Resources::SetRoot(kResources);
  if (const auto problems = CheckLoadedTables(); !problems.empty()) {
    throw std::runtime_error("the game cannot start with its table files: " + problems.front());
  }
  // The game's log and its analytics events go to the browser's console.
  platform::Log::EchoTo(&std::cout);
  static platform::LocalStorageSlot slot(kSaveKey);
  platform::PlayerPrefs::Use(std::make_unique<platform::BrowserStore>(slot));
  static platform::LocalStorageSlot backup(std::string(kSaveKey) + ".before-import");
  platform::ImportBackup::Use(std::make_unique<platform::SlotImportBackup>(backup));
  platform::TextExchange::Use(std::make_unique<web::PageTextExchange>());
  platform::AudioOutput::Use(std::make_unique<platform::WebAudioOutput>());
  platform::Random::InitState(options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  if (const auto start = options.now) {
    platform::Clock::Set([start = *start] {
      return start + platform::TimeSpan::FromSeconds(platform::Time::time());
    });
  }
  static platform::Scene scene;
  static web::BrowserGame game(scene);
  content::BuildPlayerScene(scene);
  if (options.frames) game.HoldAfter(*options.frames);
  game.Start();
  theScene = &scene;
  theGame = &game;
  EM_ASM(document.body.classList.add("started"));
}

const platform::GameObject* Under(const platform::GameObject& parent, const std::string& name) {
  for (const platform::GameObject* child : parent.children()) {
    if (child->name() == name) return child;
    if (const platform::GameObject* found = Under(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// What the page (its back button) and its tests ask of the game.
extern "C" {

EMSCRIPTEN_KEEPALIVE void citysweep_back() {
  if (theGame) theGame->Back();
}

EMSCRIPTEN_KEEPALIVE long citysweep_steps() {
  return theGame ? theGame->steps() : 0;
}

EMSCRIPTEN_KEEPALIVE int citysweep_drawn() {
  return theGame && theGame->drawn() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int citysweep_cost_frames() {
  return theGame ? static_cast<int>(theGame->costs().frames()) : 0;
}
EMSCRIPTEN_KEEPALIVE double citysweep_median_step_ms() {
  return theGame ? theGame->costs().medianStepMs() : 0.0;
}
EMSCRIPTEN_KEEPALIVE double citysweep_median_submit_ms() {
  return theGame ? theGame->costs().medianSubmitMs() : 0.0;
}

// The last frame's pixels (rows from the top, RGBA), valid until the next
// call; its size in `size`.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* citysweep_read_frame(int* size) {
  static render::Pixels kept;
  kept = theGame ? theGame->Read() : render::Pixels{};
  size[0] = kept.width;
  size[1] = kept.height;
  return kept.rgba.data();
}

// The middle of a shown interface element in the canvas's CSS pixels, by
// name or "Name/Name under it"; 0 when no such element is shown.
EMSCRIPTEN_KEEPALIVE int citysweep_where(const char* name, float* at) {
  if (!theScene || !theGame) return 0;
  // "Popup/Button": the first part by name, the second the first of that
  // name anywhere under it.
  const std::string path = name;
  const std::size_t slash = path.find('/');
  const platform::GameObject* element = theScene->Find(path.substr(0, slash));
  if (element && slash != std::string::npos) element = Under(*element, path.substr(slash + 1));
  if (!element || !element->activeInHierarchy()) return 0;
  const glm::vec3 middle = element->transform().position();  // screen pixels, y up
  const glm::vec2 perPoint = theGame->pixelsPerPoint();
  at[0] = middle.x / perPoint.x;
  at[1] = (static_cast<float>(platform::Screen::height()) - middle.y) / perPoint.y;
  return 1;
}

// Where a shown object is in the world; 0 when no such object is shown.
EMSCRIPTEN_KEEPALIVE int citysweep_position(const char* name, float* at) {
  if (!theScene) return 0;
  const platform::GameObject* object = theScene->Find(name);
  if (!object) return 0;
  const glm::vec3 position = object->transform().position();
  for (int i = 0; i < 3; ++i) at[i] = position[i];
  return 1;
}

}  // extern "C"

int main(int argc, char** argv) {
  try {
    Start(Parse(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << "citysweep: " << e.what() << '\n';
    EM_ASM({ window.citysweepFailed(UTF8ToString($0)); }, e.what());
    return 1;
  }
  return 0;
}
