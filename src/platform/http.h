#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

/// One GET over http or https. It is sent when made, moves on in PollHttp and is dropped when it
/// ends. It fails when the device is offline, on a status of 400 or more, and on a body over 1 MiB.
class HttpRequest {
 public:
  static constexpr size_t kMaxBodyBytes = 1 << 20;
  static constexpr std::chrono::seconds kDefaultTimeout{30};

  explicit HttpRequest(const std::string& url, std::chrono::milliseconds timeout = kDefaultTimeout);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const { return !transfer_; }
  /// From 0 to 1.
  float Progress() const;
  /// Empty unless the request has failed.
  const std::string& Error() const { return error_; }
  /// Empty until the request has succeeded.
  const std::string& Text() const { return text_; }

 private:
  class Transfer;
  friend void PollHttp();

  std::unique_ptr<Transfer> transfer_;
  std::string error_;
  std::string text_;
};

/// Moves every request on without waiting. The host calls it once a frame.
void PollHttp();

/// Whether any request is still out.
bool HttpRequestsPending();

}  // namespace platform
