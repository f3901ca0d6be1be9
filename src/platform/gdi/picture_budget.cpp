/*
 * Words the refusal of a picture whose claimed size exceeds a budget or what its coded bytes can
 * hold; an empty string lets it pass.
 */
#include "picture_budget.h"

namespace gdi {
namespace {

std::string Size(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels is ";
}

}  // namespace

std::string BudgetProblem(std::int64_t width, std::int64_t height, const PictureBudget& budget) {
  // The sides are tested first, so the product is formed only from sides within MaxSide: 10000 x
  // 10000 passes kPictureBudget's side limit but not its 64 million pixels.
  if (width > budget.MaxSide || height > budget.MaxSide || width * height > budget.MaxPixels)
    return Size(width, height) + budget.Beyond;
  return {};
}

std::string CodedSizeProblem(std::int64_t width, std::int64_t height, std::uint64_t bytes,
                             std::int64_t pixelsPerByte, const char* coding) {
  const auto describable = static_cast<std::uint64_t>(pixelsPerByte) * bytes;
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= describable)
    return {};
  return Size(width, height) + "far more than its " + std::to_string(bytes) + " bytes of " +
         coding + " can describe";
}

}  // namespace gdi
