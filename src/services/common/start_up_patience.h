#pragma once

#include "engine/core/time.h"

namespace Zanth {

/// How long the start-up waits for a server, in real time from when this is made.
class StartUpPatience {
 public:
  static constexpr double kSeconds = 5;

  bool HasRunOut() const { return engine::time::HasReached(engine::time::RealNow(), end_); }

 private:
  double end_ = engine::time::RealNow() + kSeconds;
};

}  // namespace Zanth
