// The module's start-up runs once for a test program, as loading the module would run it: the
// text cursor and the other resources of the module are registered under its instance. A test
// program that needs them includes this header in one of its files.
#pragma once

#include <gtest/gtest.h>

#include "entry/startup.h"

class ModuleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ModuleStartUp(); }
  void TearDown() override { ModuleShutDown(); }
};

inline const auto* const kModuleEnvironment =
    ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
