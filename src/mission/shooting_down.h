#pragma once

namespace game {

/// Something besides a zombie that a shot or a blast can strike.
class IShootingDown {
 public:
  virtual void Shot(float dmg) = 0;

 protected:
  ~IShootingDown() = default;
};

}  // namespace game
