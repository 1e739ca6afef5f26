/*
 * Builds the options pane as a sliding book with a dimmer that follows it. The menu controller is
 * given the moving book, which also carries the OptionsController, and not the holder around it.
 */
#include "menus/options/options_controller.h"
#include "scenes/menu/option_controls.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

constexpr float kWidth = 490;

}  // namespace

void AddOptions(const MenuStage& stage) {
  const kit::Object holder = kit::Group(stage.root, "Options");
  const SlidingBook book = AddBook(holder, OptionsController::kSlide, kWidth);
  // Takes the same kSlide as the book, so the two keep step.
  AddFollowingDimmer(holder, book.book, OptionsController::kSlide);
  stage.menu->OptionsController = book.book;
  book.book->Add<OptionsController>()->ShowHideSound = AddSound(holder, "book", {.gain = 0.6f});

  const kit::Object cover =
      kit::Book(book.content, {.size = {kWidth - 20, 620}}, kit::Binding::Right);
  const kit::Object page = kit::Group(cover, "Page", {-14, 0});
  kit::Title(page, {.at = {0, 196}, .width = 340, .text = "Options"});
  AddOptionControls(page, {0, 132});
  // The sliders' row above ends at 132 - 200 = -68, so this switch stands well clear of it.
  AddNotificationSwitch(page, {0, -180});
}

}  // namespace game::scenes
