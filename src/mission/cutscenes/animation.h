#pragma once

namespace game {

/// Something with one animation that a scene can set going.
class IAnimation {
 public:
  virtual void Play() = 0;

 protected:
  ~IAnimation() = default;
};

}  // namespace game
