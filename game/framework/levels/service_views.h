#pragma once

/// What the game does around the service layer's views. The start menu's controller inherits these.
class ServiceViews {
 public:
  /// A view is about to cover the game: touch goes off and the audio falls silent.
  static void SetWuboViewOn();
  static void SetWuboViewOff();
  /// Opens the game offers, whose pages hold the game in that way.
  static void GameOfferShow();
};
