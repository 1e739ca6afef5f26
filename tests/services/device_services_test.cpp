/*
 * Checks small services against what the device tells them: packaged parameters, the state of the
 * network and the locale. Each test first arranges the outside world, through an overlay folder,
 * an overridden reachability or environment variables, and then asks the service. These settings
 * belong to the whole process and not to a fixture.
 */
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "services/ads/config/locale_getter.h"
#include "services/connectivity/connectivity_base.h"
#include "services/params/parameter_manager.h"
#include "tests/support/frames.h"

namespace Zanth {
namespace {

using namespace Connectivity::Internal;
using platform::Reachability;
using platform::System;
using ProjectPluginParameters::ParameterManager;
using testing::ElementsAre;
using testing::Key;

// The folder is temporary and lasts only for this call, so the document has to be read by the time
// Instance returns.
const ParameterManager& StoreOf(const std::string& document) {
  const platform::TemporaryFolder folder;
  platform::WriteFile(folder.Path() / "project-plugin-params-config-android.json", document);
  platform::Resources::SetOverlay(folder.Path());
  return ParameterManager::Instance();
}

TEST(Parameters, AreReadStrictly) {
  const auto& store = StoreOf(R"({"parameters": {"n_padded": " +42 ", "n_worded": "4x",
      "n_huge": "99999999999", "yes": "YES", "true": "true", "almost": "Yes", "one": "1"}})");
  // Spaces and a plus sign are accepted around a number. Trailing letters, or a value too large
  // for an int, give 0 just as a missing key does.
  EXPECT_EQ(store.GetInt("n_padded"), 42);
  for (const char* key : {"n_worded", "n_huge", "missing"}) EXPECT_EQ(store.GetInt(key), 0) << key;
  EXPECT_TRUE(store.GetBool("yes") && store.GetBool("true"));
  EXPECT_FALSE(store.GetBool("almost") || store.GetBool("one") || store.GetBool("missing"));
  EXPECT_THAT(store.GetAll([](const std::string& key) { return key.starts_with("n_"); }),
              ElementsAre(Key("n_huge"), Key("n_padded"), Key("n_worded")));
  // An empty filter selects nothing, not everything.
  EXPECT_TRUE(store.GetAll({}).empty());
}

TEST(Parameters, OfABrokenDocumentAreAllUnset) {
  // The number in "count" is enough to have the whole document refused, so even the well-formed
  // "esrb" is unset.
  EXPECT_FALSE(StoreOf(R"({"parameters": {"esrb": "T", "count": 3}})").Get("esrb"));
}

TEST(Parameters, AsShippedHoldNoAddress) {
  const auto all = ParameterManager::Instance().GetAll([](const std::string&) { return true; });
  // Proves that the shipped document was really read, since the loop below would pass on an empty
  // store.
  ASSERT_TRUE(all.contains("url_privacy_policy"));
  for (const auto& [key, value] : all) EXPECT_EQ(value.find("://"), value.npos) << key;
}

TEST(Connectivity, TellsOnceOfAChangeMadeWhileTheAppWasAway) {
  System::OverrideReachability(Reachability::Carrier);
  const auto network = engine::GameObject::Create("Network")->Add<ConnectivityBase>();
  network->InitInternal();
  // A second call must not add another receiver, or each change would be told twice.
  network->InitInternal();
  EXPECT_EQ(engine::FindAll<NetworkStateReceiver>().size(), 1u);
  EXPECT_TRUE(network->IsConnected() && network->IsConnectedMobile());
  EXPECT_FALSE(network->IsConnectedWifi());

  std::vector<bool> changes;
  network->onNetworkStateChangeEvent.Subscribe(network, [&](bool on) { changes.push_back(on); });
  // The test starts connected by carrier, so losing the link tells false and Wi-Fi tells true.
  // Going from Wi-Fi to carrier tells nothing, because the app stays connected.
  for (const Reachability link : {Reachability::None, Reachability::Wifi, Reachability::Carrier}) {
    engine::NotifyPause();
    System::OverrideReachability(link);
    engine::NotifyResume();
    support::RunFrames();
  }
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST(Locale, ComesFromTheEnvironment) {
  // LC_ALL overrides the other locale variables, so it is enough to set it alone. The encoding is
  // dropped and the underscore becomes a hyphen.
  setenv("LC_ALL", "de_AT.UTF-8", 1);
  EXPECT_EQ(Ads::Internal::LocaleGetter::GetLocale(), "de-AT");
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
  EXPECT_EQ(Ads::Internal::LocaleGetter::GetLocale(), "");
}

}  // namespace
}  // namespace Zanth
