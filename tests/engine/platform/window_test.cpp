#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/scoped_environment.h"

TEST(Window, DrawsOnAProcessorWithAThreadForEachOfAFewProcessorsUnlessTheUserSaysOtherwise) {
  // Whatever the variable held before the test, it holds again after it.
  const ScopedEnvironment threads("LP_NUM_THREADS", "3");
  Window::PrepareEnvironment();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");

  unsetenv("LP_NUM_THREADS");
  Window::PrepareEnvironment();
  const char* chosen = std::getenv("LP_NUM_THREADS");
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen, std::to_string(std::min(std::thread::hardware_concurrency(), 8U)));
}
