/*
 * Runs requests against a server on the loopback interface and checks their text, error and
 * progress. A request starts when it is constructed and moves on when PollHttp is called, so each
 * test polls until the request that it waits for is done. Destroying a request abandons it.
 */
#include "platform/http.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/system.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
 protected:
  // Reachability is set by hand so that the tests do not depend on the machine's network. The
  // offline test overrides it again.
  Http() { System::OverrideReachability(Reachability::Wifi); }

  static void Finish(const HttpRequest& request) {
    for (PollHttp(); !request.IsDone(); PollHttp()) std::this_thread::sleep_for(1ms);
  }

  support::LoopbackServer server;
};

TEST_F(Http, FetchesABodyUpToTheCapThroughARedirect) {
  const std::string body(HttpRequest::kMaxBodyBytes, 'a');
  server.Serve("/text", body);
  server.Redirect("/moved", "/text");

  const HttpRequest request(server.Url("/moved"));
  EXPECT_TRUE(HttpRequestsPending());
  Finish(request);
  EXPECT_EQ(request.Error(), "");
  EXPECT_TRUE(request.Text() == body);
  EXPECT_EQ(request.Progress(), 1);
  EXPECT_FALSE(HttpRequestsPending());
}

TEST_F(Http, FailsWithNoTextOnWhatItMustNotFetch) {
  // One byte over the cap, where the test above fetches a body of exactly the cap.
  server.Serve("/huge", std::string(HttpRequest::kMaxBodyBytes + 1, 'a'));
  server.Serve("/broken", "sorry", 500);
  server.Redirect("/to-file", "file:///etc/passwd");
  server.Redirect("/loop", "/loop");

  for (const std::string& url :
       {server.Url("/huge"), server.Url("/broken"), server.Url("/to-file"), server.Url("/loop"),
        std::string("file:///etc/passwd"), std::string()}) {
    const HttpRequest request(url);
    Finish(request);
    EXPECT_NE(request.Error(), "") << url;
    EXPECT_EQ(request.Text(), "") << url;
  }
}

TEST_F(Http, ASilentServerHoldsUpNeitherFramesNorOtherRequests) {
  server.Stall("/silent");
  server.Serve("/text", "hello");
  {
    const HttpRequest dropped(server.Url("/silent"));
    // Its own limit of 50 ms ends this request, while the one above is still waiting when the
    // block closes.
    const HttpRequest impatient(server.Url("/silent"), 50ms);
    const HttpRequest answered(server.Url("/text"));
    Finish(answered);
    Finish(impatient);
    EXPECT_EQ(answered.Text(), "hello");
    EXPECT_NE(impatient.Error(), "");
    EXPECT_FALSE(dropped.IsDone());
  }
  // The unfinished request went out of scope with the block, and that alone must take it off the
  // pending list.
  EXPECT_FALSE(HttpRequestsPending());
}

TEST_F(Http, SendsNothingWhileOffline) {
  System::OverrideReachability(Reachability::None);
  server.Serve("/text", "hello");
  const HttpRequest request(server.Url("/text"));
  Finish(request);
  EXPECT_NE(request.Error(), "");
  // The server's own count shows that the request failed before it reached the network, and not on
  // the way back.
  EXPECT_EQ(server.Requests("/text"), 0);
}

}  // namespace
}  // namespace platform
