#include <CLI/CLI.hpp>

#include <random>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
  CLI::App options("Mall, a touch game for children of two to six", "mall");
  options.set_version_flag("--version", "mall " MALL_VERSION);
  CLI11_PARSE(options, argc, argv);

  World::Reset(std::random_device()());
  Time::SetDateFromSystem();
  World::LoadScene("scenes/startup");
  World::Step();
}
