/*
 * Recognises certain phones by their model text and turns that into paddings, a field of view and
 * scaled rectangles. Android models are searched for fragments, while iPhone identifiers must
 * match whole. Answers that go through Remember are kept after the first read; the others are
 * worked out again. Init replaces the defaults on the iPhone X and XS families and then raises the
 * event, so listeners can apply the new values.
 */
#include "services/SafeAreaController.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "platform/ClassWide.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

platform::ClassWideInstance<SafeAreaController> instance;

// Top and bottom padding of the iPhone X and XS families.
constexpr glm::vec2 kIphoneXVerticalPadding{130.0f, 40.0f};
constexpr float kIphoneXFieldOfView = 60.0f;

std::string LowerModel() {
  std::string model = platform::SystemInfo::deviceModel();
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(model.begin(), model.end(), model.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return model;
}

// Android model texts vary in case and carry extra words around the model.
bool ModelContainsAll(std::initializer_list<std::string_view> parts) {
  // Only the model is lowered, so the parts passed in must already be lower case: "OPPO PACM00"
  // becomes "oppo pacm00" and contains both "oppo" and "pacm00".
  const std::string model = LowerModel();
  return std::all_of(parts.begin(), parts.end(),
                     [&](std::string_view part) { return model.find(part) != std::string::npos; });
}

// iPhone identifiers are exact.
bool ModelIsOneOf(std::initializer_list<std::string_view> identifiers) {
  const std::string& model = platform::SystemInfo::deviceModel();
  return std::find(identifiers.begin(), identifiers.end(), model) != identifiers.end();
}

// A false answer fills the slot just as a true one does, so the rule runs once per slot; an empty
// optional means not asked yet.
template <class Rule>
bool Remember(std::optional<bool>& slot, Rule rule) {
  if (!slot) slot = rule();
  return *slot;
}

}  // namespace

SafeAreaController& SafeAreaController::Instance() {
  return instance.get();
}

glm::vec2 SafeAreaController::iPhoneXHorizontalPadding() const {
  return horizontalPadding_.value_or(iPhoneXHorizontalDefaultPadding);
}

glm::vec2 SafeAreaController::iPhoneXVerticalPadding() const {
  return verticalPadding_.value_or(iPhoneXVerticalDefaultPadding);
}

float SafeAreaController::DownScaleMultiplier() const {
  return downScaleMultiplier_.value_or(defaultDownScaleMultiplier);
}

bool SafeAreaController::IsOppoR15() {
  return Remember(isOppoR15_, [] {
    return ModelContainsAll({"oppo", "pacm00"}) || ModelContainsAll({"oppo", "pact00"});
  });
}

bool SafeAreaController::IsVivoX21() {
  return Remember(isVivoX21_, [] { return ModelContainsAll({"vivo", "x21"}); });
}

bool SafeAreaController::IsVivoY85() {
  return Remember(isVivoY85_, [] { return ModelContainsAll({"vivo", "y85"}); });
}

bool SafeAreaController::IsHuaweiP20() {
  return Remember(isHuaweiP20_, [] { return ModelContainsAll({"huawei", "p20"}); });
}

bool SafeAreaController::IsPhoneWithEars() {
  return IsOppoR15() || IsVivoX21() || IsVivoY85() || IsHuaweiP20();
}

bool SafeAreaController::IsIphoneX() {
  return Remember(isIphoneX_, [] {
    return ModelIsOneOf({"iPhone10,3", "iPhone10,6", "iPhone11,2"});
  });
}

bool SafeAreaController::IsIphoneXs() {
  return Remember(isIphoneXs_, [] {
    return ModelIsOneOf({"iPhone11,8", "iPhone11,6", "iPhone11,4"});
  });
}

bool SafeAreaController::IsIphone8() {
  return Remember(isIphone8_, [] { return ModelIsOneOf({"iPhone10,1", "iPhone10,4"}); });
}

bool SafeAreaController::IsIphone8Plus() {
  return Remember(isIphone8Plus_, [] { return ModelIsOneOf({"iPhone10,2", "iPhone10,5"}); });
}

bool SafeAreaController::IsIphone7OrIsIphone6P() const {
  return ModelIsOneOf({"iPhone7,1", "iPhone8,2", "iPhone9,2", "iPhone9,4"});
}

// A window can take another shape at any time, so this one is not kept.
bool SafeAreaController::IsWideDevice() const {
  // Both sides are cast because integer division would give 0 in portrait. A 1080 x 2160 screen
  // gives 0.5 and true; 1080 x 1920 gives 0.5625 and false.
  const float ratio = static_cast<float>(platform::Screen::width()) /
                      static_cast<float>(platform::Screen::height());
  return ratio <= 0.56f;
}

glm::vec2 SafeAreaController::Iphone7OrIsIphone6PAdapter() const {
  return IsIphone7OrIsIphone6P() ? iphone7OrIsIphone6PAdapter : glm::vec2(0.0f);
}

void SafeAreaController::Inits() {
  Init();
}

void SafeAreaController::Init() {
  // On other models the defaults stand and the event is not raised, so nothing may depend on it
  // arriving.
  if (!IsIphoneX() && !IsIphoneXs()) return;
  iPhoneVerticalFieldOfView = kIphoneXFieldOfView;
  iPhoneXVerticalPadding(kIphoneXVerticalPadding);
  // Raised last, so that handlers read the new field of view and padding.
  SafeAreaInitDoneEvent.Raise();
}

void SafeAreaController::GetRealPosition(float& left, float& bottom, float& width, float& height) {
  if (!IsIphone7OrIsIphone6P()) return;
  const glm::vec2 from = iphone7POrIphone6PErrorPos;
  const glm::vec2 to = iphone7OrIsIphone6PAdapter;
  // With the default sizes both axes grow by 1.15: a width of 540 gives 540 / 1080 = 0.5, then 0.5
  // * 1242 = 621. The proportions stay readable in the public fields after the call.
  wideProportion = width / from.x;
  heightProportion = height / from.y;
  width = wideProportion * to.x;
  height = heightProportion * to.y;
  leftProportion = left / from.x;
  bottomProportion = bottom / from.y;
  left = leftProportion * to.x;
  bottom = bottomProportion * to.y;
}

bool SafeAreaController::GetUGUIToScreenPos(const platform::Camera* camera,
                                            const platform::RectTransform& rect,
                                            const platform::Canvas* canvas, float& left,
                                            float& /*bottom*/, float& width, float& height,
                                            bool isCenter) {
  if (!camera || !canvas) return false;
  const glm::vec3 point = camera->WorldToScreenPoint(rect.transform().position());
  width = rect.rect().width() * canvas->scaleFactor();
  height = rect.rect().height() * canvas->scaleFactor();
  float x = point.x;
  float y = point.y;
  // Corrects the local copies of the point together with the caller's width and height; of the
  // point, only x is handed back.
  GetRealPosition(x, y, width, height);
  // Uses the corrected width, so this must follow GetRealPosition: x 500 with width 200 gives a
  // left of 400.
  left = isCenter ? x : x - width * 0.5f;
  return true;
}
