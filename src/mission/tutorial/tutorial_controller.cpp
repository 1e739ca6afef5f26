/*
 * Adds real time to the two tutorial clocks while their flags are set, and reports the overall
 * time as text.
 */
#include "mission/tutorial/tutorial_controller.h"

#include "engine/core/time.h"

namespace game {
namespace {

constexpr int kPageAfterDirections = 22;

}  // namespace

void TutorialController::AdvanceClocks() {
  const float elapsed = engine::time::RealDelta();
  if (bool_time_to_pass_InGame) time_to_pass_InGame += elapsed;
  if (bool_time_to_pass_minus_directions_InGame) time_to_pass_minus_directions_InGame += elapsed;
}

void TutorialController::EventStep(int step) {
  // Clears the flag alone, so the time gathered so far is kept for reading.
  if (step == kPageAfterDirections) bool_time_to_pass_minus_directions_InGame = false;
}

std::map<std::string, std::string> TutorialController::GetAtributes() {
  // Whole seconds, with the fraction dropped: 83.9 is reported as 83.
  return {{"time_overall", std::to_string(int(engine::time::RealNow()))}};
}

}  // namespace game
