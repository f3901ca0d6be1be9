/*
 * Calls the module's start-up and shut-down directly, inside the test process, and checks what
 * they leave in the toolkit, both with and without a module object made beforehand.
 */
#include "entry/startup.h"

#include <gtest/gtest.h>

#include "entry/module_instance.h"
#include "win/winapi.h"

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  // These differ from the values expected after start-up (an empty command line and 1), so a
  // start-up that set nothing would be noticed.
  void SetUp() override { TApplication::SetWinMainParams(nullptr, nullptr, "host", 3); }
  void TearDown() override { TApplication::SetWinMainParams(nullptr, nullptr, "", 1); }
};

TEST_F(StartUpTest, MakesTheModuleObjectAndDeletesItAtShutDown) {
  ASSERT_EQ(ModuleObject(), nullptr);
  ModuleStartUp();
  const TModule* module = ModuleObject();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetName(), "");
  EXPECT_EQ(module->GetInstance(), ModuleInstance());
  EXPECT_EQ(TApplication::GetStartInstance(), ModuleInstance());
  EXPECT_EQ(TApplication::GetStartPrevInstance(), nullptr);
  EXPECT_EQ(TApplication::GetStartCmdLine(), "");
  EXPECT_EQ(TApplication::GetStartCmdShow(), 1);
  EXPECT_NE(module->LoadCursor("HOTWORD_CUR"), nullptr);

  ModuleShutDown();
  EXPECT_EQ(ModuleObject(), nullptr);
  EXPECT_EQ(LoadCursor(ModuleInstance(), "HOTWORD_CUR"), nullptr);
}

TEST_F(StartUpTest, KeepsAModuleObjectTheToolkitHasAlready) {
  // Carries the module's own instance, so start-up meets an object already there for it.
  TModule existing("made by the host", ModuleInstance());
  ModuleStartUp();
  EXPECT_EQ(ModuleObject(), &existing);
  ModuleShutDown();
  EXPECT_EQ(ModuleObject(), &existing) << "shut-down deletes only what start-up made";
}

}  // namespace
