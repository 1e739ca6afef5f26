/*
 * Keeps what the game believes about its device in process-wide variables and lets simple setters
 * change them, while display density and, unless overridden, network state are asked of the system
 * at each call. Requests that reach out to the desktop are recorded first and passed to SDL only
 * once ConnectDesktop has run.
 */
#include "platform/system.h"

#include <algorithm>

#include <SDL_clipboard.h>
#include <SDL_misc.h>
#include <SDL_video.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/address.h"

namespace platform {
namespace {

OperatingSystem presentedSystem = OperatingSystem::Android;
bool isEditor = false;
std::optional<Reachability> reachabilityOverride;
bool hasDesktop = false;
bool keepsScreenAwake = false;
std::string lastOpenedAddress;
std::string lastCopiedText;

// Running and not loopback: both flags are masked and only the first may remain. An interface may
// have no address at all, hence the null check before the family is read.
Reachability ReachabilityThrough(const ifaddrs& link) {
  const bool isUp = (link.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
  if (!isUp || (family != AF_INET && family != AF_INET6)) return Reachability::None;

  // Linux's predictable interface names begin with "ww" for mobile broadband; whatever else is up
  // counts as Wifi, cables included.
  const bool isModem = std::string_view(link.ifa_name).starts_with("ww");
  return isModem ? Reachability::Carrier : Reachability::Wifi;
}

Reachability BestReachability() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    // Relies on the order of the enum, None < Carrier < Wifi: with a modem and a wireless link
    // both up, the answer is Wifi.
    best = std::max(best, ReachabilityThrough(*link));
  }
  freeifaddrs(links);
  return best;
}

}  // namespace

OperatingSystem System::PresentsAs() { return presentedSystem; }

void System::PresentAs(OperatingSystem system) { presentedSystem = system; }

bool System::IsEditor() { return isEditor; }

void System::SetEditor(bool editor) { isEditor = editor; }

std::optional<float> System::ScreenDpi() {
  float dpi = 0;
  // The order matters: SDL is not asked before there is a desktop, and a density of zero or less
  // counts as unknown.
  if (!hasDesktop || SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return {};
  return dpi;
}

Reachability System::InternetReachability() {
  return reachabilityOverride ? *reachabilityOverride : BestReachability();
}

void System::OverrideReachability(std::optional<Reachability> reachability) {
  reachabilityOverride = reachability;
}

void System::ConnectDesktop() {
  hasDesktop = true;
  // Makes good a KeepScreenAwake that came before the window.
  if (keepsScreenAwake) SDL_DisableScreenSaver();
}

bool System::OpenAddress(std::string_view address) {
  if (!IsOpenableAddress(address)) return false;
  lastOpenedAddress = address;
  // SDL passes the address as one argument of a new process, with no shell in between.
  return !hasDesktop || SDL_OpenURL(lastOpenedAddress.c_str()) == 0;
}

const std::string& System::LastOpenedAddress() { return lastOpenedAddress; }

void System::CopyToClipboard(std::string_view text) {
  lastCopiedText = text;
  if (hasDesktop) SDL_SetClipboardText(lastCopiedText.c_str());
}

const std::string& System::LastCopiedText() { return lastCopiedText; }

void System::KeepScreenAwake() {
  keepsScreenAwake = true;
  if (hasDesktop) SDL_DisableScreenSaver();
}

bool System::KeepsScreenAwake() { return keepsScreenAwake; }

}  // namespace platform
