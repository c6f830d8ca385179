#pragma once

#include <vector>

#include "game/mall/shopping/department.h"

/// The base of the four toy departments: each lists three toys, and sells one bag of them.
class Toys_Department : public Supermarket_General {
 protected:
  static constexpr int kTaskCount = 3;

  void OnPanelTasks_ShowStart() override;

  /// One entry for each id.
  void ListToys(const std::vector<int>& ids);
  /// Lists different ones of all that the entries can show, and returns their ids.
  std::vector<int> ListAnyToys();
  static void BuyToys();
};
