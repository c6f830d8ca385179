#pragma once

#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "game/framework/levels/level_type.h"

/// One line of the shopping list: a hall or a department. Once done, it stays done.
class Storage_TaskInfo {
 public:
  explicit Storage_TaskInfo(LEVEL_TYPE levelType) : _levelType(levelType) {}

  /// The five halls.
  static std::vector<LEVEL_TYPE> GetMain();
  /// A hall's departments; none for any other level.
  static std::vector<LEVEL_TYPE> GetSecondary(LEVEL_TYPE taskMain);

  LEVEL_TYPE LevelType() const { return _levelType; }
  bool IsComplete() const { return _isComplete; }
  void SetComplete() { _isComplete = true; }

 private:
  LEVEL_TYPE _levelType;
  bool _isComplete = false;
};

/// A hall of the shopping list, with the departments to visit there.
class Storage_Task {
 public:
  Storage_Task(LEVEL_TYPE main, const std::vector<LEVEL_TYPE>& secondary)
      : _main(main), _secondary(secondary.begin(), secondary.end()) {}

  Storage_TaskInfo& Main() { return _main; }
  std::vector<Storage_TaskInfo>& Secondary() { return _secondary; }
  /// The line of that hall or department; null if it is neither.
  Storage_TaskInfo* GetInfo(LEVEL_TYPE levelType);
  /// Whether all its departments are done.
  bool CheckComplete() const;

 private:
  Storage_TaskInfo _main;
  std::vector<Storage_TaskInfo> _secondary;
};

/// The shopping list of this visit to the mall. What it hands out is good until `Create` or `Reset`.
class Storage_Tasks {
 public:
  /// None until `Create`.
  static std::optional<std::vector<Storage_Task>>& Tasks() { return *_tasks; }

  /// Adds that many random halls, each with three random departments.
  static void Create(int countMain);
  static void Reset() { _tasks->reset(); }

  /// The task that lists that hall or department; null if none does.
  static Storage_Task* GetTask(LEVEL_TYPE levelType);
  /// What the map of that level shows: a listed hall's departments, else the halls.
  static std::vector<Storage_TaskInfo*> GetTasksInfo(LEVEL_TYPE levelType);

 private:
  static inline WorldLocal<std::optional<std::vector<Storage_Task>>> _tasks;
};
