/*
 * Runs the start-up probe on the built module in a process of its own, where loading and unloading
 * really happen, and compares its output whole, so a missing or additional line fails too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "entry_test_support.h"

namespace {

TEST(ModuleLoad, LoadingMakesTheModuleObjectAndStartUpValuesAndUnloadingRemovesThem) {
  ASSERT_TRUE(std::filesystem::exists(entry_test::kModule)) << entry_test::kModule;
  int status = 0;
  const std::string output =
      entry_test::Run(std::string(MX_BIN_DIR) + "/mx_startup_probe " + entry_test::kModule, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output,
            "loaded instance=module prev=null cmdline=\"\" show=1\n"
            "module=found name=\"\" cursor=registered\n"
            "unloaded module=none cursor=none\n");
}

}  // namespace
