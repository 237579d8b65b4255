#include "content/SaveNoticeContent.h"

#include <string>

#include "content/UiKit.h"
#include "platform/scene/Behaviour.h"
#include "platform/store/PlayerPrefs.h"

namespace content {

namespace {
const platform::Color kPanel{0.55f, 0.12f, 0.12f, 0.95f};
const platform::Color kOk{0.13f, 0.4f, 0.78f, 1.0f};
constexpr const char* kNoticeName = "SaveNotice";

void ShowNotices(platform::GameObject& canvas) {
  const std::vector<std::string> notices = platform::PlayerPrefs::store().notices();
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

// Brings the notice up when the save stops being written.
class SaveFailureWatch : public platform::Behaviour {
 public:
  void Update() override {
    const bool failing = platform::PlayerPrefs::store().commitFailure().has_value();
    if (failing && !failing_) ShowNotices(gameObject());
    failing_ = failing;
  }

 private:
  bool failing_ = false;
};

}  // namespace

void BuildSaveNotice(platform::GameObject& canvas) {
  ShowNotices(canvas);
  canvas.AddComponent<SaveFailureWatch>();
}

}  // namespace content
