/*
 * Reads and changes how many of a boost the player owns, and whether the level allows it. GetLock
 * and GetCount also repaint the picture and the badge, so calling them is what keeps the display
 * current.
 */
#include "progression/loadout/boost.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"

namespace game {
namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

bool Boost::IsPermanent() const {
  // This is a range check, so the order of the enumerators decides which boosts count as
  // permanent.
  return BoostEnum >= BoostEnum::INFINITE_BULLETS && BoostEnum <= BoostEnum::ARMOR_PIERCING_BULLET;
}

bool Boost::GetLock() const {
  if (!Image) return false;
  const bool locked = Global::Lvl() < LvToUnlock;
  Image->color = engine::kWhite.WithAlpha(locked ? kLockedAlpha : 1);
  return locked;
}

int Boost::GetCount() const {
  const int count =
      IsPermanent() ? Global::GetBoostAmountICloude(BoostEnum) : Global::GetBoostAmount(BoostEnum);
  if (!Count) return count;
  // Zero hides the badge, while a count below zero shows it with its text left alone.
  Count->SetActive(count != 0);
  if (count > 0) Count->GetInChildren<engine::Text>()->text = fmt::format("x{}", count);
  return count;
}

void Boost::AddBoosts(int count) const { Global::AddBoostAmount(BoostEnum, count); }

void Boost::BuyInfi() const { Global::SetBoostAmountICloude(BoostEnum, Global::kOwnedForGood); }

void BoostSlot::Hold(game::BoostEnum boost, const engine::Sprite& picture) {
  BoostEnum = boost;
  BoostTexture->sprite = picture;
}

}  // namespace game
