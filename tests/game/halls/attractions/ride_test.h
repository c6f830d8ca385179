/*
 * Gives the attraction tests a common fixture that enters the level named by the template
 * argument, counts its records and celebrations, and taps Back.
 */
#pragma once

#include "game/framework/buttons/button.h"
#include "game/mall/shopping/purchases.h"
#include "tests/support/level_test.h"

/// One of the attractions, entered afresh for each test.
template <class Controller, LEVEL_TYPE kLevel>
class RideTest : public LevelTest<Controller> {
 protected:
  // The base class depends on Controller, so inherited members are found only through this->.
  void SetUp() override { this->Enter(kLevel); }

  static int Records() { return Storage_Purchases::PurchasesCount(kLevel); }
  int Celebrations() const { return this->heard.Count(ASound::Common_LevelComplete); }
  void PressBack() { this->child.Tap(this->level->_buttonsController->GetButton(BUTTONS_TYPE::Back)); }
};
