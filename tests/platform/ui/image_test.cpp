/*
 * Passes one value per case through the fill amount's setter and reads it back, to pin the clamp
 * to the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

struct FillCase {
  float given;
  float kept;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << "given " << c.given;
}

class ImageFill : public testing_support::Fresh, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, StaysWithinZeroAndOne) {
  auto& image = scene->CreateObject("bar").AddComponent<platform::Image>();
  image.setFillAmount(GetParam().given);
  EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().kept);
}

// Besides values inside, below and above the range, the cases hold both bounds, which must come
// back unchanged, then NaN, which must end as 0, and infinity, which must end as 1.
INSTANTIATE_TEST_SUITE_P(Amounts, ImageFill,
                         testing::Values(FillCase{0.37f, 0.37f}, FillCase{-0.5f, 0.0f},
                                         FillCase{1.7f, 1.0f}, FillCase{0.0f, 0.0f},
                                         FillCase{1.0f, 1.0f},
                                         FillCase{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                         FillCase{std::numeric_limits<float>::infinity(), 1.0f}),
                         testing_support::PrintedName());

}  // namespace
