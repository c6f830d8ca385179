#pragma once

#include "game/halls/attractions/claw/machine.h"
#include "game/mall/shopping/department.h"

/// The claw machine's level: the panel asks for a few of the kinds of toy that lie in the bin.
class AttractionsToys_General : public Supermarket_General {
 public:
  Ref<AttractionsToys_Automat> _automat;
  Ref<AttractionsToys_ToysCollector> _toysCollector;

 private:
  void onWired() override { DefaultToDescendants(_automat, _toysCollector); }
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;
  void OnPanelTasks_ShowComplete() override;

  void SetTasks(std::size_t count);
  void OnAutomat_Ready();
  void OnToysCollector_Collect(Ref<AttractionsToys_Toy> toy);
};
