#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game::scenes {

/// Where the collider of `object` lies on the interface's plane.
engine::Rect AreaOf(const engine::GameObject& object);

/// Something that a player reads, looks at or taps on the screen beneath a tutorial's page.
struct Sight {
  enum Kind { Word, Picture, Control } kind;
  engine::Rect area;
  /// Drawn by the lesson's control, or lit with it.
  bool isOfLesson;
};

/// What is shown around `control` and no deeper, but for `page` itself. Larger pictures are
/// backdrops, and larger colliders sheets that catch the taps of a page.
std::vector<Sight> SightsAround(const engine::GameObject& control, const engine::GameObject& page);

/// `area` grown to take in the whole of each picture that it overlaps, such as the panel that its
/// control belongs to, and of each text that a light on it reaching `halo` beyond would fall on,
/// so that the light slices none of them. What it takes in becomes the lesson's.
engine::Rect TakeIn(engine::Rect area, float halo, std::vector<Sight>& sights);

/// What a place on the screen costs, for what it covers.
class Prices {
 public:
  /// Covering any of what is ruled out is never chosen while another place is clear.
  static constexpr float kRuledOut = 1e9f;
  /// Covering any other word or control costs more than the longest way round it.
  static constexpr float kCoversWord = 1e5f;

  Prices(engine::Rect screen, std::vector<engine::Rect> ruledOut, std::vector<engine::Rect> around)
      : screen_(screen), ruledOut_(std::move(ruledOut)), around_(std::move(around)) {}

  Prices With(const engine::Rect& ruledOut) const;
  /// The same, for places within `band` alone.
  Prices Across(const engine::Rect& band) const;

  /// Once past `enough`, it may stop adding up.
  float Of(const engine::Rect& place, float enough = kRuledOut) const;
  bool operator==(const Prices& other) const;

  /// Where along `axis` (0 for x, 1 for y) something of `shape` about its origin may stand on the
  /// screen: every `step`, and flush with the edges of what it should keep clear of, for the
  /// narrow gaps that the steps miss.
  std::vector<float> Stops(const engine::Rect& shape, int axis, float step) const;

 private:
  engine::Rect screen_;
  std::vector<engine::Rect> ruledOut_;
  std::vector<engine::Rect> around_;
};

}  // namespace game::scenes
