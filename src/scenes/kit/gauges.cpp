/*
 * Draws bars, rows of pieces and stars, and amounts of money. Bar returns its fill for the caller
 * to scale, and PieceTrack an empty group to put pieces in. Price builds both coins and the amount
 * under one root and hands them to a PriceTag, whose Animate lays them out again when the text
 * differs from the one it last arranged.
 */
#include "scenes/kit/gauges.h"

#include "scenes/kit/surfaces.h"

namespace game::kit {
namespace {

constexpr float kTrackRim = 3;
constexpr float kPieceHeight = 22;
/// The room that a price's coin takes, in sizes of its font.
constexpr float kCoinRoom = 1.1f;

}  // namespace

Object Bar(Object parent, const BarOptions& options) {
  Object track = Surface(parent, "kit/bar_track", {.at = options.at, .size = options.size});
  const Vec2 inside = options.size - 2 * kTrackRim;
  PictureOptions fill = {.size = inside, .sprite = "kit/bar_fill", .color = options.color};
  if (!options.travel) {
    fill.at.x = -inside.x / 2;
    auto picture = Stretched(track, fill);
    // With the pivot on the left edge, an x scale of 0.5 in a track 240 wide leaves the fill from
    // -117 to 0.
    picture->pivot.x = 0;
    return picture->Owner();
  }

  // The fill's middle travels half its length, and a stretched frame makes that length the track's.
  const FillTravel& travel = *options.travel;
  // fullX must be greater than emptyX, and fullScale must not be zero, as the sizes are divided by
  // them. With emptyX -40, fullX 10 and 234 inside, the length is 100 and the stretch 2.34; the
  // frame at -23.4 brings the full fill to 0 and the empty one to -117, the left edge.
  const float length = 2 * (travel.fullX - travel.emptyX);
  const float stretch = inside.x / length;
  Object frame = Group(track, "Travel", {-travel.fullX * stretch, -travel.y});
  frame->SetLocalScale({stretch, 1, 1});
  fill.at = {travel.fullX, travel.y};
  fill.size = Vec2(length, inside.y) / travel.fullScale;
  Object moving = Stretched(frame, fill)->Owner();
  moving->SetLocalScale({travel.fullScale, 1});
  return moving;
}

Object BarPiece(Object parent, float pitch, Color color) {
  return Stretched(parent,
                   {.size = {pitch, kPieceHeight}, .sprite = "kit/bar_piece", .color = color})
      ->Owner();
}

Object PieceTrack(Object parent, Vec2 firstAt, int count, float pitch) {
  Object track = Group(parent, "Piece track", firstAt);
  for (int i = 0; i < count; ++i) {
    Object place = BarPiece(track, pitch, kFadedInk);
    place->SetLocalPosition({pitch * i, 0, 0});
    place->Get<engine::SpriteRenderer>()->opacity = 0.22f;
  }
  // Shares the origin of the places and comes after them, so a piece at pitch * i covers place i.
  return Group(track, "Pieces");
}

StarRow Stars(Object parent, Vec2 firstAt, int count, float size) {
  StarRow row;
  for (int i = 0; i < count; ++i) {
    auto star = [&](const char* sprite) {
      return Picture(parent,
                     {.at = firstAt + Vec2(size * i, 0), .size = Vec2(size), .sprite = sprite})
          ->Owner();
    };
    row.empty.push_back(star("kit/star_empty"));
    row.filled.push_back(star("kit/star"));
  }
  return row;
}

void PriceTag::Animate() {
  // A change of align or size alone moves nothing until the text changes too.
  if (amount->text == arrangedText_) return;
  arrangedText_ = amount->text;

  // With size 30 and an amount 40 wide, the whole is 73; centred, the coin's middle is at -21.5
  // and the amount starts at -3.5.
  const float coinRoom = amount->size * kCoinRoom;
  const float width = coinRoom + amount->Bounds().Size().x;
  const float left = align == Align::Left ? 0 : align == Align::Centre ? -width / 2 : -width;
  // Both move, the hidden one too, so a screen can swap them without a new layout.
  for (const Object& coin : {silver, gold}) coin->SetLocalPosition({left + amount->size / 2, 0, 0});
  amount->Owner()->SetLocalPosition({left + coinRoom, 0, 0});
}

Ref<PriceTag> Price(Object parent, const PriceOptions& options) {
  Object root = Group(parent, "Price", options.at);
  auto coin = [&](Coin kind) {
    Object object =
        Picture(root, {.size = Vec2(options.size), .sprite = CoinSprite(kind)})->Owner();
    object->SetActive(kind == options.coin);
    return object;
  };
  auto tag = root->Add<PriceTag>();
  tag->silver = coin(Coin::Silver);
  tag->gold = coin(Coin::Gold);
  tag->amount = Number(
      root,
      {.text = options.text, .size = options.size, .align = Align::Left, .color = options.color});
  tag->align = options.align;
  return tag;
}

Label Counter(Object parent, Vec2 at, const engine::Sprite& icon, float width) {
  Object well = Well(parent, {.at = at, .size = {width, 42}});
  // At width 170 the icon reaches 16 past the well's left end, and the number may spread from 71
  // back to -43, 2 short of the icon.
  Picture(well, {.at = {12 - width / 2, 0}, .size = Vec2(56), .sprite = icon});
  return Number(well, {.at = {width / 2 - 14, 0},
                       .text = "0",
                       .size = 32,
                       .width = width - 56,
                       .align = Align::Right,
                       .color = kCream});
}

}  // namespace game::kit
