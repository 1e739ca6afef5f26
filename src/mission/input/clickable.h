#pragma once

namespace game {

/// Something that can be tapped. Its object needs a collider for the Clicker to find.
class IClickable {
 public:
  virtual ~IClickable() = default;

  /// Returns the seconds during which further taps are ignored.
  virtual float Clicked() = 0;
};

}  // namespace game
