#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
}

namespace game {

/// The stored name and end of a timed offer.
class SpecialOfferController {
 public:
  using Span = std::chrono::milliseconds;

  /// Forgets an end that has passed.
  static void Init() { TimeToEndOffer(); }
  /// Zero when no offer is running.
  static Span TimeToEndOffer();
  static void SetTimeToEndOffer(Span span);

  /// Marks the offer of that name as made.
  static void SetSpecialOffer(std::string_view name);
  /// True until it has been marked.
  static bool SpecialOfferShowed(std::string_view name);

  static std::string GetCurrentSpecialOfferEvent();
  static void SetCurrentSpecialOfferEvent(std::string_view name);
  static void RemoveSpecialOffer();
  static void SendSpecialOfferEvent() {}
};

/// Counts down the running offer, and hides itself when there is none.
class SpecialOfferButton : public engine::Component, public IClickable {
 public:
  static inline engine::Ref<SpecialOfferButton> instance;

  engine::Ref<engine::Text> textMesh;
  using Needs = engine::Needs<&SpecialOfferButton::textMesh>;

  static void UpdateSpecialOffer() {}

  void OnCreate() override { instance = this; }
  void Start() override { Update(); }
  void Update() override;
  float Clicked() override;
};

}  // namespace game
