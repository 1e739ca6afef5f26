#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

namespace game {

/// Asks a new player for the date of birth. Only a real date in the past closes it.
class AgeTagWindowExample : public engine::Component {
 public:
  static inline engine::Event<> WindowShown;
  static inline engine::Event<> WindowClosed;

  /// The first entry of each is empty.
  engine::Ref<engine::Dropdown> day, month, year;
  /// The whole window.
  engine::Ref<engine::GameObject> parent;
  /// The error line takes the prompt's place.
  engine::Ref<engine::GameObject> firstText, errorText;
  engine::Ref<engine::Text> error;
  using Needs = engine::Needs<&AgeTagWindowExample::parent, &AgeTagWindowExample::error>;
  /// Of the privacy policy.
  std::string url;
  /// How the chosen date is read.
  std::string pattern = "dd-MM-yyyy";

  void OnCreate() override;

  void Show();
  void Hide();
  void SetAge();
  void SetEmptyDate();
  void OpenURL();

 private:
  void Select(std::chrono::year_month_day date);
  std::optional<std::chrono::year_month_day> SelectedDate() const;

  int newestYear_ = 0;
};

}  // namespace game
