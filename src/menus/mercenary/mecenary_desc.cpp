/*
 * Fills in a mercenary's card: the name, the description on one line and five bars. The overload
 * that takes a record looks up its texts and passes everything to the other, which draws.
 */
#include "menus/mercenary/mecenary_desc.h"

#include <algorithm>

#include "engine/widgets/text.h"
#include "foundation/tables/mercenary_data.h"

namespace game {

void MecenaryDesc::SetStats(const Mercenary& mercenary) {
  SetStats(MercenaryData::GetMercenaryName(mercenary.ID),
           MercenaryData::GetMercenaryDesc(mercenary.ID), float(mercenary.proficiency),
           float(mercenary.headshots), float(mercenary.survive), float(mercenary.damage),
           float(mercenary.frate));
}

void MecenaryDesc::SetStats(const std::string& name, const std::string& description,
                            float proficiency, float headshots, float survive, float damage,
                            float frate) {
  Name->text = name;
  Desc->text = "Description: " + description;
  // The label breaks its lines to suit the screen.
  std::ranges::replace(Desc->text, '\n', ' ');
  Draw(*Proficiency, proficiency);
  Draw(*Headshots, headshots);
  Draw(*Survive, survive);
  Draw(*Damage, damage);
  Draw(*Frate, frate);
}

// Scale and position change together. With a limit of 20, a value of 10 gives a share of 0.5, an x
// scale of 0.3 and an x of -40, while 20 gives 0.6 and 0.
void MecenaryDesc::Draw(engine::GameObject& fill, float value) const {
  const float share = value / statslimit;
  fill.SetLocalScale({share * kFullScale, 1, 1});
  fill.SetLocalPosition({kEmptyX * (1 - share), 0, -1});
}

}  // namespace game
