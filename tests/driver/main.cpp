/*
 * Turns the command line into one RunOptions and runs the chosen subcommand once for each seed,
 * counting the seed up in place between turns. A run that returns false lets the others go on and
 * makes the exit status 1. An exception that gets out of a command ends the whole program with
 * that status, and the seeds still to come are not run.
 */
#include <CLI/CLI.hpp>

#include "engine/content/templates.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen.h"
#include "engine/scene/world.h"
#include "tests/driver/bench.h"
#include "tests/driver/screens.h"
#include "tests/driver/scripted_child.h"

namespace {

// The word all counts only as the sole name; beside others it is looked up like a level, and
// throws if none is called that. Order and repeats are kept.
std::vector<LEVEL_TYPE> LevelsNamed(const std::vector<std::string>& names) {
  if (names == std::vector<std::string>{"all"}) return ScriptedChild::Levels();
  std::vector<LEVEL_TYPE> levels;
  for (const std::string& name : names) {
    const auto level = EnumNamed<LEVEL_TYPE>(name);
    if (!level) throw std::runtime_error("there is no level " + name);
    levels.push_back(*level);
  }
  return levels;
}

// The template goes in after BeginRun, which resets the world. Nothing is caught here: what
// StepOrFail throws for a logged error reaches main's handler.
void SavePicture(const std::string& templateName, const std::filesystem::path& file,
                 const RunOptions& options) {
  Child child;
  child.step = StepOrFail;
  BeginRun(options);
  StartGame(child);
  Instantiate(*Templates::Load(templateName));
  child.WaitSeconds(2);
  Offscreen::Save(file);
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App commands("Plays Mall by touch, without a window", "mall-drive");
  // Subcommands inherit fallthrough as they are added, so it is set before the first of them. It
  // lets shared options follow the subcommand, as in play all --seed 3.
  commands.require_subcommand(1)->fallthrough();
  RunOptions options;
  std::string size = "1280x720";
  int seeds = 1;
  commands.add_option("--seed", options.seed, "The first seed");
  commands.add_option("--seeds", seeds, "How many seeds to try, from that one on");
  commands.add_option("--size", size, "The screen")->type_name("WxH");
  commands.add_option("--shots", options.shots, "Save each level's start, middle and end here")
      ->type_name("DIR");
  commands.add_option(
      "--every", options.shotEvery,
      "With --shots: also a picture every so many seconds, and with --both-ways the frame drawn both ways");
  commands.add_option("--config", options.config, "Settings for the service layer")->type_name("FILE");
  commands.add_flag("--both-ways", options.bothWays,
                    "Draw frames as a window does, and check some against the same frame drawn whole");

  std::vector<std::string> names;
  auto* play = commands.add_subcommand("play", "Let the scripted children play levels to their end");
  auto* monkey =
      commands.add_subcommand("monkey", "Mash levels first, then let the scripted children finish");
  auto* bench = commands.add_subcommand("bench", "Measure levels");
  for (auto* command : {play, monkey, bench})
    command->add_option("LEVEL", names, "Names, or all")->required();
  bench->add_flag(
      "--paced", options.paced,
      "Draw each level's frames 60 a second, as a window shows them, rather than one after another");
  // Kept apart from the options, where anything above 0 makes PlayLevel mash: the default of 60
  // may reach them only for monkey.
  float monkeySeconds = 60;
  monkey->add_option("--seconds", monkeySeconds, "Game seconds of mashing");
  auto* trip = commands.add_subcommand("trip", "Play from the start through the whole shopping list");
  int again = 0;
  trip->add_option("--again", again,
                   "Play each seed's trip so many more times, and check that they end as the first did");
  auto* screens = commands.add_subcommand("screens", "Save a picture of each service screen into --shots");
  auto* picture = commands.add_subcommand("picture", "Save a picture of a template");
  picture->add_option("TEMPLATE", names)->required()->expected(1);
  std::filesystem::path pictureFile;
  picture->add_option("--to", pictureFile, "A PNG file")->required();
  CLI11_PARSE(commands, argc, argv);

  std::tie(options.width, options.height) = Screen::ParseSize(size);
  if (*monkey) options.monkeySeconds = monkeySeconds;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  bool allWell = true;
  // With --seed 5 --seeds 3 this runs seeds 5, 6 and 7; with 0 seeds nothing runs and the status
  // is 0.
  for (; seeds > 0; --seeds, ++options.seed) {
    if (*picture) SavePicture(names.front(), pictureFile, options);
    if (*screens) allWell &= PhotographScreens(options);
    if (*trip) allWell &= again > 0 ? PlayTripAgain(options, again) : PlayTrip(options);
    if (*bench) allWell &= Bench(LevelsNamed(names), options);
    if (*play || *monkey) {
      // All names are resolved before the first level starts, so an unknown one stops the command
      // before its first play. A failed level does not keep later ones from playing, as &= does
      // not short-circuit.
      for (const LEVEL_TYPE level : LevelsNamed(names)) allWell &= PlayLevel(level, options);
    }
  }
  World::Reset(0);
  return allWell ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "mall-drive: " << failure.what() << '\n';
  return 1;
}
