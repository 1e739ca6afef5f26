#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace game::kit {

/// How a rule draws a bar when it moves the fill as well as scaling it: the fill's local x when
/// empty and when full, its local y, and its local scale when full.
struct FillTravel {
  float emptyX = 0;
  float fullX = 0;
  float y = 0;
  Vec2 fullScale{1};
};

struct BarOptions {
  Vec2 at{0};
  Vec2 size{240, 24};
  Color color = kLime;
  /// Without it, the fill grows from the left as its local x scale goes from 0 to 1.
  std::optional<FillTravel> travel;
};
/// Returns the fill, full. It fits the track whatever the numbers of its travel.
Object Bar(Object parent, const BarOptions& options);

/// One tintable piece of a bar that is counted out in pieces `pitch` apart.
Object BarPiece(Object parent, float pitch, Color color = engine::kWhite);
/// The faint places of `count` such pieces. Returns an empty object on the first of them.
Object PieceTrack(Object parent, Vec2 firstAt, int count, float pitch);

struct StarRow {
  std::vector<Object> empty;
  /// Each over its empty one.
  std::vector<Object> filled;
};
StarRow Stars(Object parent, Vec2 firstAt, int count, float size = 38);

struct PriceOptions {
  Vec2 at{0};
  Coin coin = Coin::Silver;
  std::string text = "0";
  float size = 30;
  Align align = Align::Centre;
  Color color = kInk;
};

/// A coin and an amount, which stay together and aligned as the amount changes.
class PriceTag : public engine::Component {
 public:
  Label amount;
  /// Show one of them, or neither.
  Object silver;
  Object gold;
  Align align = Align::Centre;

  void Animate() override;

 private:
  std::string arrangedText_;
};
Ref<PriceTag> Price(Object parent, const PriceOptions& options);

/// A balance in a dark recess, with `icon` on its left end.
Label Counter(Object parent, Vec2 at, const engine::Sprite& icon, float width = 170);

}  // namespace game::kit
