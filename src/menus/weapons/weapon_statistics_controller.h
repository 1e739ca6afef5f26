#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace game {

/// A gun's five stats and its heat, as bars with a piece for each unit, as far as a bar's track
/// goes.
class WeaponStatisticsController : public engine::Component {
 public:
  /// What a gun has when bought, and then what each upgrade has added.
  using Steps = std::vector<int>;

  static constexpr float kSkillPitch = 10;
  static constexpr float kHeatPitch = 8;
  static constexpr int kFullHeatPieces = 30;
  /// How many pieces the tracks of damage and fatal hits hold, and those of the other three.
  static constexpr int kLongTrack = 30;
  static constexpr int kShortTrack = 20;

  engine::Template SkillBarTemplate, OverheatBarTemplate;
  /// Where each bar begins.
  engine::Ref<engine::GameObject> Damage, Accuracy, Frate, Reload, Fatal, Overheat;
  /// The colour of each of the Steps.
  std::vector<engine::Color> Upgrade;
  /// The bars that are shown, each under its anchor; empty until the first SetStats.
  engine::Ref<engine::GameObject> DamageTemp, AccuracyTemp, FrateTemp, ReloadTemp, FatalTemp,
      OverHeatTemp;

  void SetStats(int ID);
  void SetStats(const Steps& damage, const Steps& accuracy, const Steps& frate, const Steps& reload,
                const Steps& fatal, int overheat);
  void CleanStats();

 private:
  engine::Ref<engine::GameObject> AddSkillBar(engine::Ref<engine::GameObject> anchor,
                                              const Steps& steps, int track);
};

}  // namespace game
