/*
 * Checks the choices made before and while a window opens: thread count, session bus address,
 * software driver and way to draw. PrepareEnvironment reads and writes the process environment, so
 * the tests set variables, call it and look at what it left. The remaining choices are made by
 * functions that take their inputs as arguments and can be tested as tables. ScopedEnvironment
 * objects put the variables back at the end of each test.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/fake_programs.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"

TEST(Window, DrawsOnAProcessorWithThreadsForTheLargestScreenUnlessTheUserSaysOtherwise) {
  // Whatever the variable held before the test, it holds again after it.
  const ScopedEnvironment threads("LP_NUM_THREADS", "3");
  const ScopedEnvironment drawing("MALL_DRAWING", "gl");
  Window::PrepareEnvironment();
  // A count that the user has set stays as it is.
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");

  // Without GL nothing reads it, unless the user asks for GL over the environment.
  unsetenv("LP_NUM_THREADS");
  setenv("MALL_DRAWING", "processor", 1);
  Window::PrepareEnvironment();
  EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
  // The argument wins over MALL_DRAWING, which still says "processor" here.
  Window::PrepareEnvironment(Canvas::Way::Gl);
  EXPECT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
  setenv("MALL_DRAWING", "gl", 1);

  unsetenv("LP_NUM_THREADS");
  Window::PrepareEnvironment();
  const char* chosen = std::getenv("LP_NUM_THREADS");
  // Must stop the test here, since std::stoi cannot take a null pointer.
  ASSERT_NE(chosen, nullptr);
  const int count = std::stoi(chosen);
  EXPECT_GE(count, 1);
  EXPECT_LE(count, static_cast<int>(std::min(std::thread::hardware_concurrency(), 8U)));

  // Only the processors that it may run on count, however many the machine has.
  cpu_set_t allowed;
  // Kept both to choose a processor from and to restore the full set afterwards.
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
    // The first permitted processor is taken rather than number 0, which this process may not be
    // allowed to use.
    if (CPU_ISSET(processor, &allowed)) {
      CPU_SET(processor, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  unsetenv("LP_NUM_THREADS");
  Window::PrepareEnvironment();
  const char* onOne = std::getenv("LP_NUM_THREADS");
  // Restored before the result is checked: a failed ASSERT returns at once and would leave later
  // tests on one processor.
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
  ASSERT_NE(onOne, nullptr);
  EXPECT_STREQ(onOne, "1");

  struct Case {
    unsigned processors;
    long pixels;
    unsigned threads;
  };
  // Threads grow with the pixels: 1280 * 720 = 921,600 gives 4 and 1366 * 768 = 1,049,088 gives 5.
  // The count stops at 8 and at the number of processors, so two processors give 2 for the smaller
  // of those screens. Zero pixels means an unknown size and is treated like the largest screen.
  for (const auto& [processors, pixels, expected] : {
           Case{15, 1280L * 720, 4},
           Case{15, 1366L * 768, 5},
           Case{15, 1920L * 1080, 8},
           Case{15, 2560L * 1440, 8},
           Case{2, 1280L * 720, 2},
           Case{15, 800L * 600, 3},
           Case{15, 320L * 240, 1},
           Case{15, 0, 8},  // no display to ask
           Case{4, 0, 4},
       }) {
    EXPECT_EQ(Window::RasteriserThreads(processors, pixels), expected) << processors << " " << pixels;
  }
}

TEST(Window, TellsTheBusLibraryThatThereIsNoSessionBusOnlyWhereItCouldNeitherFindNorStartOne) {
  // With a real launcher installed a bus could be started, and the case that expects "disabled:"
  // would not hold.
  if (std::filesystem::exists("/usr/bin/dbus-launch")) GTEST_SKIP() << "this system can start a session bus";
  const FakePrograms programs;
  const TemporaryFolder runtime;
  // Points at a fresh folder, so a bus socket of the session running the tests is not found.
  const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.Path());
  // Here for its destructor: the loop below sets and unsets the variable directly, and this brings
  // back the earlier state.
  const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", "");
  struct Case {
    const char* what;
    const char* given;
    bool hasSocket;
    bool hasLauncher;
    // Null means that the variable must still be unset after the call.
    const char* expected;
  };
  // The launcher stays on the PATH once it is there, so it comes last.
  for (const Case& test : {
           Case{"the user's address", "unix:path=/tmp/their-bus", false, false, "unix:path=/tmp/their-bus"},
           Case{"nothing to find or start", nullptr, false, false, "disabled:"},
           Case{"a bus in the runtime folder", nullptr, true, false, nullptr},
           Case{"a program that starts one", nullptr, false, true, nullptr},
       }) {
    SCOPED_TRACE(test.what);
    test.given ? setenv("DBUS_SESSION_BUS_ADDRESS", test.given, 1) : unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // An ordinary file named "bus" is enough to stand for the socket.
    if (test.hasSocket) runtime.Write("bus", "");
    if (test.hasLauncher) programs.Add("dbus-launch");
    Window::PrepareEnvironment();
    const char* chosen = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Comparing optional strings compares the text and allows for null; comparing the char
    // pointers would compare addresses.
    EXPECT_EQ(chosen ? std::optional<std::string>(chosen) : std::nullopt,
              test.expected ? std::optional<std::string>(test.expected) : std::nullopt);
    // Removed after each case so that the next starts without a bus; a missing file is no error
    // here.
    std::filesystem::remove(runtime.Path() / "bus");
  }
}

TEST(Window, LoadsTheSoftwareRasterisersDriverAheadOnlyWhereNoDeviceDrawsAndTheUserNamesNoOther) {
  const TemporaryFolder devices;
  // These five keep the machine's own GL settings out of the cases, which set at most one of them
  // each.
  const ScopedEnvironment software("LIBGL_ALWAYS_SOFTWARE", "");
  const ScopedEnvironment driversPath("LIBGL_DRIVERS_PATH", "");
  const ScopedEnvironment driverName("MESA_LOADER_DRIVER_OVERRIDE", "");
  const ScopedEnvironment indirect("LIBGL_ALWAYS_INDIRECT", "");
  const ScopedEnvironment vendor("__GLX_VENDOR_LIBRARY_NAME", "");
  struct Case {
    const char* what;
    const char* device;
    const char* variable;
    const char* value;
    bool inSoftware;
  };
  // Only a render node counts as a device, so "card0" alone still means software. With a render
  // node present, LIBGL_ALWAYS_SOFTWARE decides by its value: "1" forces software and "0" does
  // not. Without a device, a user who names another driver, folder or vendor, or asks for indirect
  // drawing, turns the answer to false.
  for (const Case& test : {
           Case{"no device", nullptr, nullptr, nullptr, true},
           Case{"a card without a node to render with", "card0", nullptr, nullptr, true},
           Case{"a render node", "renderD128", nullptr, nullptr, false},
           Case{"a render node, software asked for", "renderD128", "LIBGL_ALWAYS_SOFTWARE", "1", true},
           Case{"a render node, software not asked for", "renderD128", "LIBGL_ALWAYS_SOFTWARE", "0", false},
           Case{"drivers looked for elsewhere", nullptr, "LIBGL_DRIVERS_PATH", "/opt/gl/dri", false},
           Case{"another driver named", nullptr, "MESA_LOADER_DRIVER_OVERRIDE", "zink", false},
           Case{"drawn by the display server", nullptr, "LIBGL_ALWAYS_INDIRECT", "1", false},
           Case{"another vendor's GL", nullptr, "__GLX_VENDOR_LIBRARY_NAME", "nvidia", false},
       }) {
    SCOPED_TRACE(test.what);
    // Emptied for each case, or the node of an earlier one would still be found.
    std::filesystem::remove_all(devices.Path() / "dri");
    std::filesystem::create_directories(devices.Path() / "dri");
    if (test.device) devices.Write(std::string("dri/") + test.device, "");
    // Lives for one pass of the loop, so the variable returns to its former value before the next
    // case.
    std::optional<ScopedEnvironment> given;
    if (test.variable) given.emplace(test.variable, test.value);
    EXPECT_EQ(Window::DrawsInSoftware(devices.Path() / "dri"), test.inSoftware);
  }
  // A folder that does not exist counts as having no device.
  EXPECT_TRUE(Window::DrawsInSoftware(devices.Path() / "missing"));

  const TemporaryFolder libraries;
  const std::filesystem::path gl = libraries.Write("libGLX_mesa.so.0", "");
  // The driver is looked for in the "dri" folder beside the library and reported only if the file
  // exists, hence nothing at first and the path once it is written.
  EXPECT_EQ(Window::SoftwareDriverBeside(gl), std::nullopt);
  const std::filesystem::path driver = libraries.Write("dri/swrast_dri.so", "");
  EXPECT_EQ(Window::SoftwareDriverBeside(gl), driver);
}

TEST(Window, DrawsOnTheProcessorWhereGlWouldAndTheDisplayShowsTheGamesMemoryUnlessTheUserAsks) {
  using Way = Canvas::Way;
  struct Case {
    std::optional<Way> asked;
    bool glInSoftware;
    const char* driver;
    bool takesWords;
    Way way;
  };
  // The first row meets every condition: nothing asked, GL in software, the x11 driver and a
  // fitting pixel format. Each of the next five breaks one condition and falls back to GL. In the
  // last two the user's wish decides alone, even for the processor where no other condition holds.
  for (const auto& [asked, glInSoftware, driver, takesWords, way] : {
           Case{std::nullopt, true, "x11", true, Way::Processor},
           Case{std::nullopt, false, "x11", true, Way::Gl},  // a device to draw with
           Case{std::nullopt, true, "wayland", true, Way::Gl},
           Case{std::nullopt, true, "kmsdrm", true, Way::Gl},
           Case{std::nullopt, true, "", true, Way::Gl},
           Case{std::nullopt, true, "x11", false, Way::Gl},  // 16 bits a pixel, or 10 a channel
           Case{Way::Gl, true, "x11", true, Way::Gl},
           Case{Way::Processor, false, "wayland", false, Way::Processor},
       }) {
    // On failure the message shows -1 where nothing was asked.
    EXPECT_EQ(Window::WayToDraw(asked, glInSoftware, driver, takesWords), way)
        << (asked ? static_cast<int>(*asked) : -1) << " " << glInSoftware << " " << driver << " "
        << takesWords;
  }
}
