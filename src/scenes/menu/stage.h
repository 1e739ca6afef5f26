#pragma once

#include "menus/menu_controller.h"
#include "menus/pane.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "scenes/kit/kit.h"

namespace game::scenes {

/// A tile of the start screen. Its pane adds the component that acts on a tap.
struct MenuTile {
  kit::Object button;
  /// Hidden to begin with.
  kit::Object badge;
};

struct StartScreen {
  /// Hidden while the map is in view.
  kit::Object root;
  /// The upper right corner, under the top bar, which is kept free for offers.
  kit::Object offers;
  kit::Object play;
  MenuTile weapons, mercenary, shop, tasks, profile, slots, gallery;
};

/// What the menu scene has ready for the panes that are put into it.
struct MenuStage {
  /// In the middle of the screen, at depth 0.
  kit::Object root;
  kit::Ref<MenuController> menu;
  kit::Ref<PopupController> popups;
  kit::Ref<UpperBarcontroller> upperBar;
  StartScreen start;
  /// The left end of the top bar, shown while no pane is open.
  kit::Object barCorner;
  /// The top bar's two counters, for a tap to lead to the bank.
  kit::Object silverCounter, goldCounter;
};

/// The dimmer behind a pane, hidden to begin with.
kit::Object AddFade(kit::Object pane);
/// In place of a dimmer, the leather of the desk over the whole screen, for a pane whose books fill
/// it: nothing of the menu beneath shows between them. Hidden to begin with.
kit::Object AddCover(kit::Object pane);

struct SlidingBook {
  /// What the pane's rule moves. It starts put away.
  kit::Object book;
  /// Put the looks here. When the book is open it is in the middle of the room that was asked for.
  kit::Object content;
  kit::Vec2 size;
};

/// The height that is left under the top bar.
inline constexpr float kPaneHeight = 2 * kit::kHalfHeight - kit::kTopBarHeight;

/// Room `width` wide and kPaneHeight high against the slide's edge of the screen, or in its middle.
/// However short the slide is, what is in the room leaves the screen when the book is put away.
SlidingBook AddBook(kit::Object pane, const BookSlide& slide, float width);

/// `narrow` on a 4:3 screen, growing to `wide` at 16:9 and beyond.
float Widening(float narrow, float wide);

/// A dimmer that comes and goes as `book` slides in and out, for a rule that has none to switch.
void AddFollowingDimmer(kit::Object pane, kit::Object book, const BookSlide& slide);

/// Makes `tile` a badged button of that class.
template <class Opener>
void AddOpener(const MenuStage& stage, const MenuTile& tile) {
  const auto opener = tile.button->Add<Opener>();
  opener->menuController = stage.menu;
  opener->NewIco = tile.badge;
}

/// Makes `control` call `method` of `target`, with a click.
void Bind(kit::Object control, kit::Ref<engine::Component> target, engine::Task method);

}  // namespace game::scenes
