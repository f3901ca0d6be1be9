// The module's start-up runs once for the test program, as loading the module would run it:
// the text cursor and the other resources of the module are registered under its instance.
#include <gtest/gtest.h>

#include "entry/startup.h"

namespace {

class ModuleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ModuleStartUp(); }
  void TearDown() override { ModuleShutDown(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);

}  // namespace
