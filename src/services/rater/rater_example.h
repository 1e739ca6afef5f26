#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "services/rater/standard_rater_base.h"

namespace engine {
class Text;
}

namespace Zanth::Rater::Example {

/// A rater for trying the prompt by hand, on the same counters as a game's. Its window is the
/// panel's own.
class StandardRater : public Standard::StandardRaterBase<StandardRater> {
 public:
  void Init() override;
};

/// The panel's rating window.
class RaterWindow : public engine::Component {
 public:
  /// 2 for a high rating, 1 for a low one and 0 for later; then it closes. Any other does nothing.
  void RateAction(int action);
};

/// A panel that sets the counters, asks the prompt to open for each trigger, and says what the
/// prompt makes of them. Nothing in a game uses it.
class RaterExample : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 2> kTriggers = {"show_apprater_1",
                                                                "show_apprater_2"};
  static inline engine::Ref<RaterExample> instance;

  /// Carries a RaterWindow.
  engine::Ref<engine::GameObject> window;
  /// Where the panel is written each frame, if anywhere.
  engine::Ref<engine::Text> panel;

  void Start() override;
  void Update() override;

  /// The panel's buttons.
  void Reset();
  void AddSession();
  void AddGameWin();
  void AddGameLose();
  void TryTrigger(std::string_view trigger);

  /// The panel as it reads now, a line at a time.
  std::vector<std::string> PanelLines() const;
};

}  // namespace Zanth::Rater::Example
