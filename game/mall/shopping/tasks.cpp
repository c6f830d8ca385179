/*
 * Builds a random shopping list from fixed tables of halls and departments, and looks up its lines
 * by level. Each lookup goes through a task's own line first and then its departments, and returns
 * pointers into the stored list, so progress marked through them is kept there.
 */
#include "game/mall/shopping/tasks.h"

#include "engine/core/random.h"

namespace {

constexpr int kDepartmentsPerHall = 3;

std::vector<LEVEL_TYPE> GetRnd(int count, std::vector<LEVEL_TYPE> tasks) {
  Random::Shuffle(tasks);
  // The clamp keeps `resize` from growing the list with made-up entries: 3 of the 7 food
  // departments leaves 3, 9 of the 5 halls leaves 5, and a negative count leaves none.
  tasks.resize(std::clamp(count, 0, static_cast<int>(tasks.size())));
  return tasks;
}

}  // namespace

std::vector<LEVEL_TYPE> Storage_TaskInfo::GetMain() {
  using enum LEVEL_TYPE;
  return {Map_Attractions, Map_Cloth, Map_Food, Map_Kafe, Map_Toys};
}

std::vector<LEVEL_TYPE> Storage_TaskInfo::GetSecondary(LEVEL_TYPE taskMain) {
  using enum LEVEL_TYPE;
  switch (taskMain) {
    case Map_Attractions:
      return {Attractions_Beach, Attractions_Circle, Attractions_Dance, Attractions_Roller, Attractions_Toys};
    case Map_Cloth:
      return {Cloth_Accesory, Cloth_Dressing, Cloth_Shooes};
    case Map_Food:
      return {Food_Breads, Food_Cakes, Food_Candyes, Food_Fishes, Food_Fruits, Food_Meat, Food_Milk};
    case Map_Kafe:
      return {Kafe_Coctail, Kafe_Icecream, Kafe_Pizza};
    case Map_Toys:
      return {Toys_Factory, Toys_Find, Toys_Shelves, Toys_Warehouse};
    default:
      return {};
  }
}

Storage_TaskInfo* Storage_Task::GetInfo(LEVEL_TYPE levelType) {
  if (_main.LevelType() == levelType) return &_main;
  const auto found = std::ranges::find(_secondary, levelType, &Storage_TaskInfo::LevelType);
  return found == _secondary.end() ? nullptr : &*found;
}

bool Storage_Task::CheckComplete() const {
  // The hall's own flag plays no part, and a task without departments counts as complete.
  return std::ranges::all_of(_secondary, &Storage_TaskInfo::IsComplete);
}

void Storage_Tasks::Create(int countMain) {
  // An existing list is kept and added to; growing it may move the tasks, which is why earlier
  // pointers stop being good.
  if (!Tasks()) Tasks().emplace();
  for (const LEVEL_TYPE hall : GetRnd(countMain, Storage_TaskInfo::GetMain())) {
    Tasks()->emplace_back(hall, GetRnd(kDepartmentsPerHall, Storage_TaskInfo::GetSecondary(hall)));
  }
}

Storage_Task* Storage_Tasks::GetTask(LEVEL_TYPE levelType) {
  if (!Tasks()) return nullptr;
  const auto found =
      std::ranges::find_if(*Tasks(), [&](Storage_Task& task) { return task.GetInfo(levelType); });
  return found == Tasks()->end() ? nullptr : &*found;
}

std::vector<Storage_TaskInfo*> Storage_Tasks::GetTasksInfo(LEVEL_TYPE levelType) {
  std::vector<Storage_TaskInfo*> lines;
  // `GetTask` also finds a hall by one of its departments, so the hall itself is compared too. For
  // `Food_Milk` it returns the `Map_Food` task, the comparison fails, and the halls are listed
  // instead.
  if (Storage_Task* hall = GetTask(levelType); hall && hall->Main().LevelType() == levelType) {
    for (Storage_TaskInfo& department : hall->Secondary()) lines.push_back(&department);
  } else if (Tasks()) {
    for (Storage_Task& task : *Tasks()) lines.push_back(&task.Main());
  }
  return lines;
}
