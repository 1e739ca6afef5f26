#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The menu scene's controller. It also keeps the tutorial's place, which missions share.
class MenuController : public engine::Component {
 public:
  static inline bool IsTutorial = false;
  /// While clear, the back key is ignored everywhere.
  static inline bool BackButtonActive = true;

  static int TutorialPage() { return tutorialPage_; }
  static void SetTutorialPage(int page);
  /// Turns page `from` to the next one, if the tutorial is running and stands there.
  static void AdvanceTutorial(int from);

  void Start() override;

 private:
  static inline int tutorialPage_ = 0;
};

}  // namespace game
