/*
 * Serves pages from a table that tests change while a listener thread answers requests. One mutex
 * guards the pages and the request counts, and a condition variable wakes stalled requests
 * whenever a page is published. Each public call only publishes a different kind of page or reads
 * a count.
 */
#include "tests/support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace support {
namespace {

constexpr const char* kAddress = "127.0.0.1";

// The defaults are the answer for an unknown path, since looking one up in the map creates such a
// page.
struct Page {
  int status = 404;
  std::string body;
  std::string location;
  bool isStalled = false;
  /// With a length, the body is made of blanks as it is sent, and breaks off after `bytesSent`.
  size_t length = 0;
  size_t bytesSent = 0;
};

void Stream(httplib::Response& response, size_t length, size_t bytesSent) {
  // The provider runs after Answer has released the lock, so it holds copies. For HangUp, 65,536
  // blanks go out at offset 0; the next call, at offset 65,536, is past the 1 byte allowed and
  // returns false, which breaks off the answer.
  response.set_content_provider(length, "text/plain", [=](size_t offset, size_t left, auto& sink) {
    constexpr size_t kChunk = 1 << 16;
    const std::string blanks(std::min(left, kChunk), ' ');
    return offset < bytesSent && sink.write(blanks.data(), blanks.size());
  });
}

}  // namespace

class LoopbackServer::Site {
 public:
  Site() : port_(server_.bind_to_any_port(kAddress)) {
    // Keeps a client that honours this variable from sending loopback requests to a proxy.
    setenv("no_proxy", kAddress, 1);
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    // The constructor waits until the server runs, because a stop before that would have no effect
    // and the join would hang.
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Site() {
    {
      const std::lock_guard lock(mutex_);
      // Without pages no path is stalled, so waiting requests wake and finish with 404. Otherwise
      // their threads would never end and the join would block.
      pages_.clear();
    }
    pagesChanged_.notify_all();
    server_.stop();
    listener_.join();
  }

  int Port() const { return port_; }

  void Publish(const std::string& path, Page page) {
    const std::lock_guard lock(mutex_);
    pages_[path] = std::move(page);
    pagesChanged_.notify_all();
  }

  int Requests(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return requests_[path];
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Counted before the wait, so a test can see that a stalled request has arrived.
    ++requests_[request.path];
    pagesChanged_.wait(lock, [&] { return !pages_[request.path].isStalled; });
    const Page& page = pages_[request.path];
    response.status = page.status;
    if (page.length > 0) return Stream(response, page.length, page.bytesSent);
    response.set_content(page.body, "text/plain");
    if (!page.location.empty()) response.set_header("Location", page.location);
  }

  // Declared before the port, which is initialised by binding this server.
  httplib::Server server_;
  int port_;
  std::thread listener_;
  std::mutex mutex_;
  std::condition_variable pagesChanged_;
  std::map<std::string, Page> pages_;
  std::map<std::string, int> requests_;
};

LoopbackServer::LoopbackServer() : site_(std::make_unique<Site>()) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kAddress, site_->Port(), path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  site_->Publish(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
  site_->Publish(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::Stall(const std::string& path) { site_->Publish(path, {.isStalled = true}); }

void LoopbackServer::HangUp(const std::string& path) {
  site_->Publish(path, {.status = 200, .length = 200'000, .bytesSent = 1});
}

void LoopbackServer::Flood(const std::string& path, size_t bytes) {
  site_->Publish(path, {.status = 200, .length = bytes, .bytesSent = bytes});
}

int LoopbackServer::Requests(const std::string& path) const { return site_->Requests(path); }

}  // namespace support
