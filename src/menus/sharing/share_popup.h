#pragma once

#include <any>
#include <string_view>

#include "menus/sharing/share_reward.h"
#include "mission/input/clickable.h"

namespace game {

/// Offers a reward, once, for telling others of a won mission.
class SharePopup : public ShareRewardDisplay {
 public:
  /// What a completed share pays. Each share popup sets it while it is open.
  static inline engine::Action OnShareComplete;
  /// The mission was won online, and has not been shared yet.
  static inline bool canShare = false;
  /// The reward that is shown.
  static inline int Gold = 0;
  static inline int Normal = 0;

  /// Appears when the reward has been paid.
  engine::Ref<engine::GameObject> receipt;
  using Needs = engine::Needs<&SharePopup::receipt>;

  /// The three ways in which a network reports on a share. A success runs OnShareComplete.
  static void ManualTWComplete(bool succeed);
  static void ManualTWComplete2(const std::any& result) { ManualTWComplete(result.has_value()); }
  static void ManualFBComplete(std::string_view a) { ManualTWComplete(a.find("post") != a.npos); }

  static void EventForShare() {}

  void OnCreate() override;
  void OnEnable() override { OnShareComplete = WhileAlive(&SharePopup::Pay); }
  void OnDisable() override { OnShareComplete = nullptr; }

  /// The pending back action is the result screen's way out, so this leaves it alone.
  void Close() { Owner()->SetActive(false); }

 private:
  void Pay();
};

class CloseSharePopup : public engine::Component, public IClickable {
 public:
  engine::Ref<SharePopup> sharePopup;
  using Needs = engine::Needs<&CloseSharePopup::sharePopup>;

  float Clicked() override;
};

/// Hands the message on a share popup to the share plug-in, which counts as a completed share.
class SendShareButton : public engine::Component, public IClickable {
 public:
  engine::Ref<engine::Text> message;
  using Needs = engine::Needs<&SendShareButton::message>;

  float Clicked() override;
};

}  // namespace game
