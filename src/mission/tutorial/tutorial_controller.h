#pragma once

#include <map>
#include <string>

namespace game {

/// What is known of how the player got through the tutorial's mission.
class TutorialController {
 public:
  /// The first clock runs from the first wave to the mission's end, the second only until the last
  /// direction has been followed.
  static inline bool bool_time_to_pass_InGame = false;
  static inline bool bool_time_to_pass_minus_directions_InGame = false;
  static inline float time_to_pass_InGame = 0;
  static inline float time_to_pass_minus_directions_InGame = 0;

  static inline bool with_genade = false;
  static inline bool with_medkit = false;
  /// Whether a crate was shot. Kept for the record, though nothing in the tutorial sets it.
  static inline bool box_hit = false;

  /// Once a frame in a mission.
  static void AdvanceClocks();
  /// Told of each new page, before it is stored.
  static void EventStep(int step);
  static std::map<std::string, std::string> GetAtributes();
};

}  // namespace game
