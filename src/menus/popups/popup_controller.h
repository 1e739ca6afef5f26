#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace game {

/// A scene's modal popups. There is no queue: a request shows its popup at once.
class PopupController : public engine::Component {
 public:
  static inline bool PlayCoins = true;

  engine::Ref<engine::GameObject> BuyItemGoldPopup;
  engine::Ref<engine::Text> BuyItemGoldPopupAmount;
  engine::Ref<engine::Text> BuyItemGoldPopupDesc;
  engine::Ref<engine::GameObject> InfoPupup;
  engine::Ref<engine::Text> InfoPopupDesc;

  void ShowInfoPopup(const std::string& desc, engine::Action b1);
  void ShowBuyItemGoldPopup(int Amount, engine::Action b1, engine::Action b2);

  void Button1() { Answer(Button1Action_); }
  void Button2() { Answer(Button2Action_); }
  void HidePopup();

 private:
  void Answer(engine::Action& action);

  engine::Action Button1Action_;
  engine::Action Button2Action_;
};

}  // namespace game
