#include "content/SaveNoticeContent.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "content/UiKit.h"
#include "core/SaveRepair.h"
#include "platform/scene/Behaviour.h"
#include "platform/store/PlayerPrefs.h"

namespace content {

namespace {
const platform::Color kPanel{0.55f, 0.12f, 0.12f, 0.95f};
const platform::Color kOk{0.13f, 0.4f, 0.78f, 1.0f};
constexpr const char* kNoticeName = "SaveNotice";

// Values the store read, but as another kind than the game keeps under
// their keys: the game plays on from the nearest sound value of each.
std::string WrongKindNotice() {
  std::string keys;
  for (const std::string& key : SaveRepair::WrongKindKeys()) {
    keys += (keys.empty() ? "" : ", ") + key;
  }
  return keys.empty() ? ""
                      : "Some saved values were of another kind and are read as the nearest "
                        "sound ones: " +
                            keys + ".";
}

void ShowNotices(platform::GameObject& canvas) {
  std::vector<std::string> notices = platform::PlayerPrefs::store().notices();
  if (std::string wrongKinds = WrongKindNotice(); !wrongKinds.empty()) {
    notices.push_back(std::move(wrongKinds));
  }
  if (notices.empty()) return;
  if (platform::GameObject* shown = canvas.FindChild(kNoticeName)) shown->SetActive(false);
  std::string text;
  for (const std::string& notice : notices) text += (text.empty() ? "" : "\n") + notice;
  platform::GameObject& panel =
      Element(canvas, kNoticeName, {{0.5f, 1.0f}, {0.0f, -470.0f}, {1000.0f, 300.0f}});
  Picture(panel, "panel", kPanel);
  Label(Element(panel, "Text", {{0.5f, 0.5f}, {0.0f, 40.0f}, {960.0f, 200.0f}}), text, 30);
  CaptionedButton(panel, "Ok", {{0.5f, 0.0f}, {0.0f, 55.0f}, {220.0f, 80.0f}}, kOk, "OK",
                  [&panel] { panel.SetActive(false); });
}

// Brings the notice up when the save stops being written, or when a value
// of another kind is first read during play.
class SaveFailureWatch : public platform::Behaviour {
 public:
  explicit SaveFailureWatch(std::size_t wrongKindsShown) : wrongKindsShown_(wrongKindsShown) {}

  void Update() override {
    const bool failing = platform::PlayerPrefs::store().commitFailure().has_value();
    const std::size_t wrongKinds = SaveRepair::WrongKindKeys().size();
    if ((failing && !failing_) || wrongKinds > wrongKindsShown_) ShowNotices(gameObject());
    failing_ = failing;
    wrongKindsShown_ = wrongKinds;
  }

 private:
  bool failing_ = false;
  std::size_t wrongKindsShown_;
};

}  // namespace

void BuildSaveNotice(platform::GameObject& canvas) {
  ShowNotices(canvas);
  canvas.AddComponent<SaveFailureWatch>(SaveRepair::WrongKindKeys().size());
}

}  // namespace content
