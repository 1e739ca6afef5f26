/*
 * Shows a mission's briefing and types out its orders letter by letter. SetInfo only stores the
 * orders, and Show starts the typing, so the details must be set before the pane opens.
 */
#include "progression/map/mission_popup.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"

namespace game {
namespace {

constexpr int kBriefingPage = 12;
/// The next pane need not wait until this one has quite gone.
constexpr float kHideWait = 0.5f;
constexpr float kPauseBetweenWords = 0.1f;

}  // namespace

void MissionPopup::SetInfo(const std::string& name, const std::string& desc,
                           const std::string& condition, int NormalCoinss, int goldcoins,
                           GameDifficultyEnum diff) {
  using enum GameDifficultyEnum;
  Name->text = "Mission: " + name;
  descyption_ = desc;
  ConditionToWin->text = condition;
  NormalCoins->text = fmt::format("x{}", NormalCoinss);
  GoldCoins->text = fmt::format("x{}", goldcoins);
  // The skulls add up: one for Easy, two for Medium, three for Hard and none for Nope.
  EasySkull->SetActive(diff >= Easy && diff <= Hard);
  MediumSkull->SetActive(diff == Medium || diff == Hard);
  HardSkull->SetActive(diff == Hard);
}

float MissionPopup::Show() {
  MenuController::TurnTutorialTo(kBriefingPage);
  // A recent Hide may still have its Deactivate pending, which would switch the reopened pane off.
  CancelInvoke(&MissionPopup::Deactivate);
  Owner()->SetActive(true);
  kSlide.Open(Popup);
  RestartRoutine(&MissionPopup::TypeWriter);
  ShowHideAudio->Play();
  return kSlide.seconds;
}

float MissionPopup::Hide() {
  kSlide.Close(Popup);
  StopRoutine(&MissionPopup::TypeWriter);
  Invoke(&MissionPopup::Deactivate, kSlide.seconds);
  // A routine stopped halfway never reaches its own Stop, so the sound is ended here.
  TypeWriterAudio->Stop();
  ShowHideAudio->Play();
  return kHideWait;
}

void MissionPopup::Play() { controller->ShowMissionArmory(); }

void MissionPopup::X() { controller->HideCurrent(); }

engine::Routine MissionPopup::TypeWriter() {
  TypeWriterAudio->SetVolume(Global::SoundVolume() ? 1 : 0);
  TypeWriterAudio->Play();
  Desc->text.clear();
  // A copy, since SetInfo may replace the member while the routine is suspended inside the loop.
  const std::string orders = descyption_;
  for (const char letter : orders) {
    Desc->text += letter == '/' ? '\n' : letter;
    co_await engine::Seconds(letter == ' ' ? kPauseBetweenWords : 0);
  }
  TypeWriterAudio->Stop();
}

}  // namespace game
