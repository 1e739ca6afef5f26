#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "foundation/enums.h"

namespace engine {
class Text;
}

namespace game {

/// A mercenary at the present upgrade level.
struct Mercenary {
  int ID = 0;
  int Upgrade = 0;
  int proficiency = 0;
  int headshots = 0;
  int survive = 0;
  int damage = 0;
  int frate = 0;
  MercenaryEnumSkill mercenaryenumskill = MercenaryEnumSkill::NONE;
  /// Its power, in percent.
  int skill = 0;
};

/// A mercenary's name, story and five bars.
class MecenaryDesc : public engine::Component {
 public:
  /// A fill's local x when it is empty, and its x scale when it is full, at an x of 0.
  static constexpr float kEmptyX = -80;
  static constexpr float kFullScale = 0.6f;

  engine::Ref<engine::Text> Name, Desc;
  /// The bars' fills.
  engine::Ref<engine::GameObject> Proficiency, Headshots, Survive, Damage, Frate;
  /// The value that fills a bar.
  float statslimit = 20;

  void SetStats(const Mercenary& mercenary);
  void SetStats(const std::string& name, const std::string& description, float proficiency,
                float headshots, float survive, float damage, float frate);

 private:
  void Draw(engine::GameObject& fill, float value) const;
};

}  // namespace game
