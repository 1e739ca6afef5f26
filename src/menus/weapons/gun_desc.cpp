/*
 * Fills in a gun's picture, texts and upgrade stars; the stars can also be refreshed alone.
 */
#include "menus/weapons/gun_desc.h"

#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/tables/gun_data.h"

namespace game {

void GunDesc::UpdateDesc(int ID, const engine::Sprite& sprite) {
  GunPlaceHolder->sprite = sprite;
  Name->text = GunData::GetGunName(ID);
  Desc->text = GunData::GetGunDesc(ID);
  CS->text = std::to_string(GunData::GetGunCS(ID));
  UpdateStars(ID);
}

void GunDesc::UpdateStars(int ID) {
  for (int i = 0; i < std::ssize(Stars); ++i) {
    // A gun with three upgrades, one of them bought, shows three places and one star. StarsBg
    // needs at least as many entries as Stars.
    StarsBg[i]->SetActive(i < GunData::GetGunUpgradeCount(ID));
    Stars[i]->SetActive(i < GunData::GetGunUpgradeLv(ID));
  }
}

}  // namespace game
