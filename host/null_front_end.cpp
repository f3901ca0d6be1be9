/*
 * Implements the front end without screen, sound or clipboard: output is dropped.
 */
#include "front_end.h"

namespace {

class NullFrontEnd : public FrontEnd {
 public:
  void Present(const Surface&) override {}
  // Succeeds at once with nothing fed, without waiting for input.
  bool FeedInput(int, bool& fed) override {
    fed = false;
    return true;
  }
  frame::AudioDevice* Audio() override { return nullptr; }
  void SetClipboard(const clipboard::Content&) override {}
  std::optional<WindowPlace> Place() const override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<FrontEnd> MakeNullFrontEnd() { return std::make_unique<NullFrontEnd>(); }
