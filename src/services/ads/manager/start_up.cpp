// From Init to the choice of an ad source, and the questions that the loader asks meanwhile.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "platform/address.h"
#include "platform/system.h"
#include "services/ads/ad_utils.h"
#include "services/ads/age/age_tag_manager.h"
#include "services/ads/config/ad_config_downloader.h"
#include "services/ads/config/locale_getter.h"
#include "services/ads/manager/ad_manager_base.h"
#include "services/ads/modules/module_manager.h"
#include "services/ads/sources/ad_mob_manager.h"
#include "services/ads/sources/ads_listener.h"
#include "services/ads/sources/mock_ad_setter.h"
#include "services/common/logger.h"
#include "services/common/text.h"

namespace Zanth::Ads {

using namespace Internal;

void AdManagerCore::Log(std::string_view message) { Logger::Log(LogTag, message); }

// Replaces all the parameters, so the ad unit ids and the other fields return to their defaults.
// It therefore belongs before Init, which in turn overwrites both options with its own.
void AdManagerCore::SetTestMode(bool option) {
  AdParameters::current = {.logsEnabled = option, .debugAdsEnabled = option};
  AdUtils::SetDebugAdsSettings();
}

// Does what can be done at once and leaves the rest to SetConfigWhenReady. An initProgress_ of 1
// means only that this routine has been started; IsInitFinished tells when the ads are ready.
void AdManagerCore::Init(AdParameters adParameters) {
  initProgress_ = 0;
  Log(fmt::format("Zanth AdsLib {}", AdsLibVersion));
  ageTagManager_ = Owner()->Add<AgeTagManager>();
  AdUtils::CheckPlatform();
  // The argument is moved from here, so everything below must read the stored parameters.
  const AdParameters& parameters = AdParameters::current = std::move(adParameters);
  initProgress_ = 0.1f;
  AdUtils::SetDebugAdsSettings();
  initProgress_ = 0.2f;

  const bool isTablet = AdUtils::IsTablet();
  bannerAdUnitId_ = isTablet ? parameters.tabletBannerAdUnitId : parameters.phoneBannerAdUnitId;
  Log(isTablet ? "Device is Tablet" : "Device is Phone");
  initProgress_ = 0.3f;

  configHandler_ = AdConfigHandler::Create(Owner());
  configHandler_->currentLocale = GetCurrentLocale();
  // Puts the config at hand into effect, so that there is a mediation source and a version list
  // before the download ends. SetConfigWhenReady repeats this with the refreshed one.
  SetConfig(*configHandler_->config);
  initProgress_ = 0.7f;
  // Cannot request an ad yet, because adSetterInitialized_ is still false.
  RefreshSubConfig();
  initProgress_ = 0.8f;
  // Custom preferences may not be readable yet, so the counters then wait for
  // MarkCustomPrefsReady.
  if (isUsingCustomPrefs_) {
    configHandler_->SetCustomPrefsMethods(customSaveDelegate_, customLoadDelegate_);
  } else {
    StartCounters();
  }
  StartRoutine(&AdManagerCore::SetConfigWhenReady);
  initProgress_ = 1;
}

// Passes its arguments on by name. The unnamed ones are accepted and ignored, and parameters not
// listed keep their defaults.
void AdManagerCore::Init(std::string appId, std::string entryInterstitialAdUnitId,
                         std::string ingameInterstitialAdUnitId, std::string rewardedVideoAdUnitId,
                         std::string phoneBannerAdUnitId, std::string tabletBannerAdUnitId,
                         const std::string& /*nativeAdUnitId*/, bool /*shouldWaitForAd*/,
                         bool /*disableVideo*/, bool logsEnabled, bool debugAdsEnabled,
                         std::function<bool()> isConnected) {
  Init({.appId = std::move(appId),
        .entryInterstitialAdUnitId = std::move(entryInterstitialAdUnitId),
        .ingameInterstitialAdUnitId = std::move(ingameInterstitialAdUnitId),
        .rewardedVideoAdUnitId = std::move(rewardedVideoAdUnitId),
        .phoneBannerAdUnitId = std::move(phoneBannerAdUnitId),
        .tabletBannerAdUnitId = std::move(tabletBannerAdUnitId),
        .logsEnabled = logsEnabled,
        .debugAdsEnabled = debugAdsEnabled,
        .isConnected = std::move(isConnected)});
}

// Must be called before Init, which is where the stored methods are handed to configHandler_.
void AdManagerCore::SetCustomPrefsMethods(AdConfigHandler::SaveMethod saveMethod,
                                          AdConfigHandler::LoadMethod loadMethod) {
  isUsingCustomPrefs_ = true;
  customSaveDelegate_ = std::move(saveMethod);
  customLoadDelegate_ = std::move(loadMethod);
}

// Needs Init to have run. With custom preferences, each call counts another session, so it should
// come once.
void AdManagerCore::MarkCustomPrefsReady() {
  configHandler_->prefsReady = true;
  // Without custom preferences Init has already started the counters, and the session would be
  // counted twice.
  if (isUsingCustomPrefs_) StartCounters();
}

// Loads first, so that the session is added to the stored count.
void AdManagerCore::StartCounters() {
  configHandler_->LoadAdPrefs();
  configHandler_->IncrementSessionCounter();
}

// Has an effect only if the parameters said that an address would follow. One that cannot be
// opened is passed over, but the downloader starts all the same with the address it has.
void AdManagerCore::SetConfigUrl(const std::string& url) {
  if (!AdParameters::current.waitForConfigUrl) return;
  if (platform::IsOpenableAddress(url)) configHandler_->SetConfigUrl(url);
  configHandler_->StartDownloader();
}

void AdManagerCore::SetMaxAdContentRating(AdContentFiltering value) {
  AdHelper::SetAdContentFilteringVal(value);
  Log("SetMaxAdContentRating, current val: " + NameOf(value));
  RefreshSubConfig();
}

// Called whenever something changes that the choice of sub-config may depend on. It orders an
// interstitial only if the ingame one is the main one and is not loaded.
void AdManagerCore::RefreshSubConfig() {
  configHandler_->RefreshSubConfig();
  // IsReadyForRequests has to come before the calls on adSetter_, which is null until the source
  // is chosen.
  if (AdsEnabled() && configHandler_->AreAnyIngameInterstitialsActive() && IsReadyForRequests() &&
      adSetter_->IsIngameInterstitialMain() && !adSetter_->IsInterstitialLoaded()) {
    EnqueueInterstitialRequest();
  }
  Log("Subconfig refresh finished");
}

std::string AdManagerCore::GetCurrentLocale() {
  constexpr const char* mockLocale = "en-GB";
  return platform::System::IsEditor() ? mockLocale : LocaleGetter::GetLocale();
}

void AdManagerCore::SetConfig(const AdConfig& config) {
  AdHelper::SetAppVersionNoAds(config.appVersionNoAds);
  SetAdMediationSource(config.mediationSwitch);
}

// Case does not matter: "AdMob" is compared as "admob". An unknown name leaves the current source
// in place.
void AdManagerCore::SetAdMediationSource(const std::string& name) {
  if (Lower(name) == "admob") AdHelper::SetMediationSrc(MediationSource::adMob);
  if (Lower(name) == "heyzap") AdHelper::SetMediationSrc(MediationSource::heyzap);
  Log("SetAdMediationSource, current med src: " + NameOf(AdHelper::MediationSrc()));
}

// Carries start-up from the config to the age tags and then to the ad source. The source comes
// last because it is chosen and set up from what the earlier steps have stored.
engine::Routine AdManagerCore::SetConfigWhenReady() {
  while (!IsConfigReadyOrTimedOut()) co_await engine::NextFrame();
  Log("Config is ready");
  configHandler_->RefreshConfig();
  ageTagManager_->DownloadAndSetConfig(IsConnected);
  while (!AgeTagManager::isConfigSet) co_await engine::NextFrame();

  // Repeated because RefreshConfig may have brought another mediation source or another version
  // list.
  SetConfig(*configHandler_->config);
  CheckESRB();
  ageTagReady_ = true;
  RefreshSubConfig();
  InitAdMediationSource();
}

void AdManagerCore::CheckESRB() {
  const std::string& rating = AgeTagManager::GetCurrentConfig().ESRB;
  // A rating that the table does not know leaves the one given by the app.
  if (!AgeTagManager::esrbToAge.contains(rating)) return;
  AdParameters::current.applicationContentRating = rating;
}

// Creates the source and opens it to the other methods. adSetterInitialized_ is the gate: it stays
// false until everything is in place.
void AdManagerCore::InitAdMediationSource() {
  Log("InitAdMediationSource, med src: " + NameOf(AdHelper::MediationSrc()));
  AdUtils::SetLogSettings();
  // With a list of 12 and 15, a build with version code 15 stops here. It gets no source, so
  // adSetter_ stays null and adSetterInitialized_ false.
  if (ArrayContains(AdHelper::AppVersionNoAds(), BundleVersionCode())) {
    Log("bundleVersionCode is blacklisted, disabling ad system.");
    AdHelper::currentAppVersionNoAds = true;
    return;
  }

  const auto relay = Owner()->Add<AdsListener>();
  Log("bundleVersionCode is not blacklisted, enabling ad system.");
  adSetter_ = ChooseAdSetter();
  // The relay and the handlers are set up before the source, so that none of its first reports
  // goes unheard.
  relay->Init();
  ListenForEvents();

  const AdParameters& parameters = AdParameters::current;
  adSetter_->Init({parameters.appId, parameters.entryInterstitialAdUnitId,
                   parameters.ingameInterstitialAdUnitId, parameters.rewardedVideoAdUnitId,
                   parameters.phoneBannerAdUnitId});
  // With no entry interstitial, the first request must already be for the ingame one.
  if (!configHandler_->IsEntryInterstitialEnabled()) adSetter_->SwitchMainInterstitialToIngame();
  adSetterInitialized_ = true;
  // The second condition makes up for a StartDelayedRequests that came before there was a source.
  if (!parameters.delayInitialRequests || triedDelayedRequestsWithNoSetter_) RequestInitialAds();
}

// The editor gets the mock whatever the config says. Heyzap needs its module in the build; in all
// other cases the choice is AdMob.
std::shared_ptr<IAdSetter> AdManagerCore::ChooseAdSetter() {
  if (platform::System::IsEditor()) {
    Log("Enabling mock ad setter");
    const auto mock = std::make_shared<MockAdSetter>();
    mock->SetParent(Owner());
    return mock;
  }
  if (AdHelper::MediationSrc() == MediationSource::heyzap) {
    if (ModuleManager::InitModule("Zanth.Ads.Internal.HeyzapManager")) {
      return ModuleManager::GetModuleIAdSetter();
    }
    Logger::LogError(
        LogTag,
        "Mediation source is set to heyzap, but there's no module imported, falling back to admob");
    // Keeps the stored mediation source in step with the source that is really used.
    SetAdMediationSource("admob");
  }
  return std::make_shared<AdMobAdSetter>();
}

// Needs Init to have run. The timeouts start here, so time spent before the scene was loaded does
// not count against them.
void AdManagerCore::MarkSceneLoaded() {
  configHandler_->firstSceneLoaded = true;
  configHandler_->downloader->StartRemoteTimeout();
  StartRoutine(&AdManagerCore::UpdateTimeouts);
}

// Counts in real time, and each timeout runs only while its own condition is unmet. The routine
// ends for good once neither is awaited.
engine::Routine AdManagerCore::UpdateTimeouts() {
  snrTimeoutLeft_ = float(configHandler_->config->snrTimeout);
  if (isUsingCustomPrefs_) {
    customPrefsTimeoutLeft_ = float(configHandler_->config->customPrefsTimeout);
  }
  // Only a value below zero counts as timed out. A timeout of 1 second with frames of 0.25 reaches
  // 0 after four frames and still waits; the fifth brings it to -0.25 and ends the wait.
  for (;;) {
    const bool awaitsAd = !IsInitialInterstitialCachedOrTimedOut();
    const bool awaitsPrefs = !ArePrefsReadyOrTimedOut();
    if (!awaitsAd && !awaitsPrefs) co_return;
    if (awaitsAd) snrTimeoutLeft_ -= engine::time::RealDelta();
    if (awaitsPrefs) customPrefsTimeoutLeft_ -= engine::time::RealDelta();
    co_await engine::NextFrame();
  }
}

// Without a policy the answer is no, even if ads are disabled. With ads disabled there is nothing
// else to wait for.
bool AdManagerCore::IsInitFinished() const {
  if (!HasPolicy()) return false;
  return !AdsEnabled() || (IsInitialInterstitialCachedOrTimedOut() && ArePrefsReadyOrTimedOut() &&
                           IsConfigReadyOrTimedOut());
}

// May be asked before Init, when configHandler_ is still null, and then gives false.
bool AdManagerCore::IsConfigReadyOrTimedOut() const {
  return configHandler_ && configHandler_->IsConfigDownloaded();
}

// True as soon as there is no reason left to hold the loader for an entry ad: the time is up, the
// ad is ready, the config wants none, or the source has moved on to the ingame one.
bool AdManagerCore::IsInitialInterstitialCachedOrTimedOut() const {
  if (snrTimeoutLeft_ < 0 || IsInterstitialReady()) return true;
  // The config must have arrived before its answer counts, since a later one could still enable
  // the entry interstitial.
  if (IsConfigReadyOrTimedOut() && !configHandler_->IsEntryInterstitialEnabled()) return true;
  return adSetterInitialized_ && adSetter_->IsIngameInterstitialMain();
}

bool AdManagerCore::ArePrefsReadyOrTimedOut() const {
  return customPrefsTimeoutLeft_ < 0 || configHandler_->prefsReady;
}

}  // namespace Zanth::Ads
