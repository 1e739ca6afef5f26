/*
 * Starts the game against a local server that answers its two configuration requests, for the ad
 * policy and the age document, in good and bad ways. Each test first stores a good copy of both,
 * sets the server's conduct, and steps the game to the menu. It then compares what is in force in
 * memory with what is stored. Bad answers must change neither, good ones must replace both, and a
 * late policy may change only the stored copy.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "services/ads/age/age_tag_manager.h"
#include "services/ads/config/ad_config_handler.h"
#include "tests/support/loopback_server.h"
#include "tests/support/playthrough.h"
#include "tests/support/rater_setup.h"

namespace game {
namespace {

using platform::DataFolder;
using platform::Preferences;
using support::LoopbackServer;
using Zanth::Ads::AgeTagManager;
using Zanth::Ads::Internal::AdConfig;

constexpr const char* kAgeCache = "AgeConfig/AgeConfig.txt";
constexpr const char* kStoredAgeDocument = R"({"SystemEnabled": true, "AutoComplete": true,
    "DefaultDate": "01.01.2000", "ESRB": "T"})";
/// Serves as the policy and as the age document alike.
constexpr const char* kGood = R"({"id": "served", "esrb": "ao"})";

struct Conduct {
  std::string name;
  // Takes the server first, so that a pointer to one of its member functions fits here as well as
  // a lambda.
  std::function<void(LoopbackServer&, const std::string& path)> answer;
  bool staysSilent = false;
};

// GoogleTest finds this by argument lookup and names the parameterised tests with it, so each name
// must be unique and hold only letters, digits and underscores.
void PrintTo(const Conduct& conduct, std::ostream* out) { *out << conduct.name; }

Conduct Serves(std::string name, std::string body, int status = 200) {
  // Captures by copy, as the strings must outlive this call: the lambda runs later, when a test
  // starts.
  return {name, [=](auto& server, const auto& path) { server.Serve(path, body, status); }};
}

const Conduct kSilence = {"Silence", &LoopbackServer::Stall, true};

/// A start with a good stored copy of both documents, against a server of the given conduct.
class Server : public testing::TestWithParam<Conduct> {
 protected:
  void StartAgainst(const Conduct& conduct) {
    for (const char* path : {"/ads", "/age"}) conduct.answer(server, path);
    // Both copies are stored before the first step below, so the start finds them in place.
    Preferences::SetString("AdConfig", storedPolicy);
    DataFolder::WriteText(kAgeCache, kStoredAgeDocument);
    // Long frames, so that the two waits of five seconds take no real time.
    for (int frame = 0; conduct.staysSilent && frame < 52; ++frame) game.session.App().Step(0.25f);
    if (conduct.staysSilent) {
      // 52 frames of 0.25 make 13 seconds of game time, enough for both waits; a start still held
      // by the silent server fails here.
      ASSERT_EQ(engine::SceneName(), "Menu3.0");
    }
    game.Do("until scene Menu3.0");
  }

  void ReachMenu() {
    game.Do("menu");
    // Exactly one request for each document: the game has asked, and has not asked again after a
    // bad answer.
    EXPECT_EQ(server.Requests("/ads"), 1);
    EXPECT_EQ(server.Requests("/age"), 1);
  }

  static std::string PolicyInForce() {
    return engine::Find<Zanth::Ads::Internal::AdConfigHandler>()->config->id;
  }

  static std::string StoredPolicy() {
    return AdConfig::FromJson(Preferences::GetString("AdConfig")).id;
  }

  // The order of these members matters. The stored policy and the settings need the server's
  // address, and the game needs the settings' options; destruction runs in reverse, so the game
  // goes before the server it talks to.
  LoopbackServer server;
  const std::string storedPolicy =
      AdConfig{.id = "stored", .remoteConfigUrl = server.Url("/ads")}.ToJson();
  const support::ParameterOverlay settings{{{"url_ad_tag_config", server.Url("/age")}}};
  support::Playthrough game{settings.OnlineOptions()};
};

TEST_P(Server, CanNeitherHoldTheStartNorSpoilTheStoredCopies) {
  StartAgainst(GetParam());
  // Frames keep to real time while a request is out.
  if (GetParam().staysSilent) server.HangUp("/ads");
  ReachMenu();
  EXPECT_EQ(PolicyInForce(), "stored");
  EXPECT_EQ(Preferences::GetString("AdConfig"), storedPolicy);
  EXPECT_EQ(AgeTagManager::currentConfig.ESRB, "T");
  EXPECT_EQ(DataFolder::ReadText(kAgeCache), kStoredAgeDocument);
}

// Several of these carry the id "served", so a document wrongly accepted shows up as the policy in
// force. The two error statuses even come with a good body, leaving the status as the only ground
// for refusal.
const Conduct kHostile[] = {
    Serves("NotFound", kGood, 404),
    Serves("ServerError", kGood, 500),
    Serves("Empty", ""),
    Serves("Broken", R"({"id": "served", )"),
    Serves("Nested",
           R"({"id": "served", "x": )" + std::string(9000, '[') + std::string(9000, ']') + "}"),
    Serves("WrongTypes",
           R"({"id": "served", "countryGroups": [{"subconfigs": 3}], "defaultage": "old"})"),
    Serves("OutOfRange", R"({"snrTimeout": 99999999999, "defaultage": 1e300})"),
    Serves("NoObject", "null"),
    {"HundredMegabytes", [](auto& server, const auto& path) { server.Flood(path, 100 << 20); }},
    {"Dropped", &LoopbackServer::HangUp},
    {"RedirectToAFile",
     [](auto& server, const auto& path) {
       // The target is a valid document, so following the redirect would visibly replace the
       // stored policy.
       DataFolder::WriteText("secret", kGood);
       server.Redirect(path, "file://" + (DataFolder::Path() / "secret").string());
     }},
    kSilence,
};

INSTANTIATE_TEST_SUITE_P(Hostile, Server, testing::ValuesIn(kHostile),
                         testing::PrintToStringParamName());

TEST_F(Server, GoodDocumentsAreUsedAndStored) {
  StartAgainst(Serves("Good", kGood));
  ReachMenu();
  EXPECT_EQ(PolicyInForce(), "served");
  EXPECT_EQ(StoredPolicy(), "served");
  // Served in lower case as "ao", and expected in upper case once read.
  EXPECT_EQ(AgeTagManager::currentConfig.ESRB, "AO");
  EXPECT_EQ(DataFolder::ReadText(kAgeCache), kGood);
}

TEST_F(Server, ALatePolicyIsKeptForTheNextRun) {
  StartAgainst(kSilence);
  // The start has already gone on without an answer. ReachMenu still expects a single request, so
  // this answers the one left waiting.
  server.Serve("/ads", kGood);
  ReachMenu();
  EXPECT_EQ(PolicyInForce(), "stored");
  EXPECT_EQ(StoredPolicy(), "served");
}

}  // namespace
}  // namespace game
