#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class OperatingSystem { Android, Ios, Other };

enum class Reachability { None, Carrier, Wifi };

/// What the game may ask of the phone that it believes it is running on.
class System {
 public:
  /// Android unless told otherwise.
  static OperatingSystem PresentsAs();
  static void PresentAs(OperatingSystem system);

  static bool IsEditor();
  static void SetEditor(bool editor);

  /// Dots per inch, if there is a display that tells.
  static std::optional<float> ScreenDpi();

  /// Goes by the state of the network interfaces; nothing is sent.
  static Reachability InternetReachability();
  static bool IsOnline() { return InternetReachability() != Reachability::None; }
  /// Given nothing, the system is asked again.
  static void OverrideReachability(std::optional<Reachability> reachability);

  /// Lets addresses and copied text out to the desktop, once there is a window on it. Until then
  /// they are only remembered.
  static void ConnectDesktop();

  /// Hands the address to the browser, mail or store app. Returns false when it is refused (see
  /// IsOpenableAddress) or no app takes it.
  static bool OpenAddress(std::string_view address);
  static const std::string& LastOpenedAddress();

  static void CopyToClipboard(std::string_view text);
  static const std::string& LastCopiedText();

  /// Keeps the display from dimming or sleeping while the game runs, whatever the desktop's own
  /// setting. It holds from the moment there is a window.
  static void KeepScreenAwake();
  static bool KeepsScreenAwake();
};

}  // namespace platform
