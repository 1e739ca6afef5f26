#pragma once

namespace Zanth::Rater::Example {

/// The counters that the rating prompt's conditions compare. None is stored.
struct SessionInfo {
  /// Runs of the game so far.
  static inline int Session = 0;
  /// Missions finished in this run, won or lost.
  static inline int GameCounter = 0;
  /// Wins less losses in this run, never below 0.
  static inline int GameBalance = 0;
  static inline int WonInARow = 0;
};

}  // namespace Zanth::Rater::Example
