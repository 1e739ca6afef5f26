/*
 * Plays the part of an offerwall with a queue of timed events and one offer whose state is kept in
 * the preferences. Requests, connections and dismissals add events; DeliverEvents moves the clock
 * and runs those that are due, and it is from there that the listener is called. The offer goes
 * from open to completed to paid and never back here.
 */
#include "platform/offerwall.h"

#include <functional>
#include <set>

#include "platform/preferences.h"
#include "platform/system.h"

namespace platform {
namespace {

/// It lies among the preferences, so that the gold and the note of its payment are saved together.
constexpr std::string_view kOfferKey = "OfferwallOffer";
// Stored as numbers, so existing saves depend on this order.
enum class Offer { Open, Completed, Paid };

constexpr double kAnswerSeconds = 0.2;
constexpr double kPayoutSeconds = 1;

IOfferwallListener* listener = nullptr;
double now = 0;
/// By when they are due.
std::multimap<double, std::function<void()>> events;
std::set<std::string> placementsWithContent;
bool isShowing = false;

Offer OfferState() { return Offer(Preferences::GetInt(kOfferKey)); }

void After(double seconds, std::function<void()> event) {
  events.emplace(now + seconds, std::move(event));
}

void PayWhatIsOwed() {
  // A connection and a dismissal may each have queued a payment; the second finds the offer paid
  // and stops.
  if (OfferState() != Offer::Completed) return;
  Preferences::SetInt(kOfferKey, int(Offer::Paid));
  listener->OnEarnedCurrency("Gold", Offerwall::kOfferGold);
}

}  // namespace

void OfferwallPlacement::RequestContent() const {
  // The name is copied, as the placement may be gone when the answer comes.
  After(kAnswerSeconds, [name = name_] { placementsWithContent.insert(name); });
}

bool OfferwallPlacement::IsContentAvailable() const {
  return placementsWithContent.contains(name_);
}

void OfferwallPlacement::ShowContent() const {
  // Erasing uses the content up; without any, nothing shows.
  if (placementsWithContent.erase(name_)) isShowing = true;
}

void Offerwall::SetListener(IOfferwallListener* newListener) { listener = newListener; }

void Offerwall::Connect(std::string_view sdkKey, const ConnectFlags& /*flags*/) {
  if (sdkKey.empty() || !System::IsOnline()) return;
  After(kAnswerSeconds, [] { listener->OnConnectSuccess(); });
  After(kPayoutSeconds, PayWhatIsOwed);
}

void Offerwall::DeliverEvents(float realSeconds) {
  now += realSeconds;
  while (listener && !events.empty() && events.begin()->first <= now) {
    // Taken out of the map before it runs, because an event may add others. One added with no
    // delay still runs in this call.
    events.extract(events.begin()).mapped()();
  }
}

bool Offerwall::IsShowing() { return isShowing; }

bool Offerwall::IsOfferOpen() { return OfferState() == Offer::Open; }

void Offerwall::CompleteOffer() {
  if (!IsOfferOpen()) return;
  Preferences::SetInt(kOfferKey, int(Offer::Completed));
  Preferences::Save();
}

void Offerwall::Dismiss() {
  // Only the first call after a showing counts, so one page is not dismissed twice.
  if (!std::exchange(isShowing, false)) return;
  // Queued rather than called, so the listener hears of it in DeliverEvents. Dismissed at 10, it
  // is due at 10 and the payment at 11.
  After(0, [] { listener->OnContentDismissed(); });
  After(kPayoutSeconds, PayWhatIsOwed);
}

}  // namespace platform
