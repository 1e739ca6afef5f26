#pragma once

namespace Zanth::Rater {

/// Whether the prompt may open, or the first reason why not.
enum class RaterShowResult {
  Ok,
  AlreadyShown,
  InactiveTrigger,
  AlreadyRated,
  IsNotEnabled,
  ConditionsNotSatisfied,
  ConfigBeingDownloaded,
  WindowNotReady,
  SkippedTooManyTimes,
  NoConnection,
};

/// What the player made of the prompt.
enum class RaterResult { NotShown, Later, Low, High, CameBackAfterHigh };

}  // namespace Zanth::Rater
