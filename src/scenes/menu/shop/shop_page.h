#pragma once

#include <string>

#include "menus/kinetic_list.h"
#include "scenes/menu/stage.h"

namespace game {
class ShopController;
}

// What the shop's three tabs have in common.
namespace game::scenes {

/// One tab's share of the right-hand book: a title, a list and a line at the foot.
struct ShopPage {
  kit::Object root;
  /// Put the list's rule here.
  kit::Object list;
  kit::Object foot;
  /// Of a row, and of the foot.
  float width;
};

ShopPage AddShopPage(kit::Object book, float width, const std::string& title,
                     const std::string& motto);
/// Brings the rows of `list` into the page's frame.
void FitList(const ShopPage& page, kit::Ref<KineticList> list);

/// A card that takes taps, for a list of that spacing. Put its looks on its FaceOf.
kit::Object ShopRow(const ShopPage& page, float spacing);
/// The plate at the right end of a row. Returns its price.
kit::Label AddPricePlate(kit::Object face, const ShopPage& page, kit::Coin coin);
/// A row's name, and a typed note under it, from `left` up to the price.
std::pair<kit::Label, kit::Label> AddRowWording(kit::Object face, const ShopPage& page, float left);
/// What marks a row out from the others.
kit::Object AddRowGilding(kit::Object face, const ShopPage& page, float spacing);
/// An icon and a count on the page's foot, the `place`th from its right end. Returns the count.
kit::Label AddStock(const ShopPage& page, int place, const engine::Sprite& icon);
/// The words at the left end of the foot.
void AddFootnote(const ShopPage& page, const std::string& text);

/// Runs `dress` once the list has told `row` what it stands for.
void WhenFilled(kit::Object row, engine::Action dress);

void AddItemsTab(const MenuStage& stage, kit::Ref<ShopController> shop, const ShopPage& page);
void AddBoostsTab(const MenuStage& stage, kit::Ref<ShopController> shop, const ShopPage& page);
void AddBankTab(const MenuStage& stage, kit::Ref<ShopController> shop, const ShopPage& page);

}  // namespace game::scenes
