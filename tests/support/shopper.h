#pragma once

#include <string>

#include "tests/support/playthrough.h"

namespace support {

/// A player past the tutorial, on the start screen, who goes about the shop with one finger.
class Shopper : public Playthrough {
 public:
  struct Means {
    int gold = 0;
    int silver = 0;
    int level = 1;
    bool online = true;
  };

  /// `preparation` is a script that runs before the game starts.
  explicit Shopper(const Means& means, const std::string& preparation = {});

  /// Opens the shop from the top bar, and turns to that tab.
  void OpenShop(const std::string& tab);
  /// Moves a finger up the shop's list by `pixels` a frame, and lifts it while it still moves.
  void Swipe(float pixels, int frames);
  /// Drags the list until the `row`th object of that class is in view, and taps it.
  void TapRow(const std::string& rowClass, int row);
  /// Presses a popup's first button, and waits for whatever that opens.
  void Accept();
};

}  // namespace support
