#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "foundation/enums.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class LevelUP;
class MenuController;

/// A scene's modal popups. There is no queue: a request shows its popup at once, and leaves its
/// closer to the back key. An empty action gives a button that only closes the popup.
class PopupController : public engine::Component {
 public:
  using Action = engine::Action;
  using Object = engine::Ref<engine::GameObject>;

  static constexpr const char* kBuyQuestion = "Do you want to buy this item? \n It cost:";
  static constexpr const char* kNotEnoughGold = "You don't have enough gold!";
  static constexpr const char* kNotEnoughSilver = "You don't have enough silver!";

  static inline engine::Ref<PopupController> instance;
  /// The popup that was asked for last takes money if it is confirmed.
  static inline bool PlayCoins = true;

  Object InfoPupup;
  engine::Ref<engine::Text> InfoPopupDesc;
  Object BuyItemGoldPopup;
  engine::Ref<engine::Text> BuyItemGoldPopupAmount;
  engine::Ref<engine::Text> BuyItemGoldPopupDesc;
  Object BuyItemNormalPopup;
  engine::Ref<engine::Text> BuyItemNormalPopupAmount;
  engine::Ref<engine::Text> BuyItemNormalPopupDesc;
  using Needs =
      engine::Needs<&PopupController::InfoPopupDesc, &PopupController::BuyItemNormalPopupDesc>;

  /// A mission leaves these empty.
  engine::Ref<MenuController> menuController;
  engine::Ref<LevelUP> levelUP;
  engine::Ref<engine::AudioSource> LevelUpSound;
  Object SuggestionPopup;
  engine::Ref<engine::SpriteRenderer> SuggestionPopupPlaceHolder;
  Object ExitPopup;
  Object AppRater;

  /// Returns whether the device is online. If it is not, the player is told so.
  static bool RequireConnection();

  void OnCreate() override { instance = this; }

  /// Its closer joins the pending back action, where the other popups' replace it.
  void ShowInfoPopup(const std::string& desc, Action b1 = {});
  void ShowBuyItemGoldPopup(int Amount, Action b1, Action b2,
                            const std::string& desc = kBuyQuestion);
  void ShowBuyItemNormalPopup(int Amount, Action b1, Action b2, const std::string& desc);
  /// These two also aim the bank at the packs of their currency.
  void ShowBuyItemNoEnoughtGoldPopup(int Amount, Action b1, Action b2,
                                     const std::string& desc = kNotEnoughGold);
  void ShowBuyItemNoEnoughtNormalPopup(int Amount, Action b1, Action b2,
                                       const std::string& desc = kNotEnoughSilver);

  struct Purchase {
    CurrencyEnum currency;
    int price;
    /// Takes the price and hands over the goods.
    Action buy;
    std::string question = kBuyQuestion;
    /// What a player who is short is offered; the bank unless told.
    Action whenShort;
  };
  /// Asks for a confirmation or, if the balance is below the price, says so.
  void Offer(Purchase purchase);

  void Button1() { Answer(Button1Action_); }
  void Button2() { Answer(Button2Action_); }
  void Button1NoHide();
  /// Hides the information, gold and silver popups.
  void HidePopup();
  void GoToShop(const std::string& msg = {});

  /// Toggles it.
  void ShowExitPopup();

  /// An empty sprite hides its part of the popup.
  void ShowLevelUp(int SilverCoins, int GoldCons, const engine::Sprite& Boost,
                   const engine::Sprite& FirstSprite, const engine::Sprite& SecondSprite,
                   Action ChcekIt);

  void ShowSuggestionPopup(const engine::Sprite& sprite, Action action);
  void CloseSuggestionPopup();
  void CheckItSuggestionPopup();

  static bool RateGame();
  static void SetRateGame(bool rated);
  bool WillShowAppRater() const { return !ShowAppRaterInThisSesion_ && !RateGame(); }
  void ShowAppRater();

 private:
  void ShowPrice(Purchase purchase, Action decline, bool affordable);
  void Answer(Action& action);

  static inline bool ShowAppRaterInThisSesion_ = false;

  Action Button1Action_;
  Action Button2Action_;
  Action SuggestionPopupAction_;
};

}  // namespace game
