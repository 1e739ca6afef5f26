#pragma once

#include <memory>
#include <string>

namespace support {

/// An HTTP server on a free loopback port. A path that it was not told about answers 404.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path) const;

  /// Also answers the requests that were stalled on this path.
  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location);
  /// Takes requests, but leaves them waiting.
  void Stall(const std::string& path);
  /// Drops the connection in the middle of the answer.
  void HangUp(const std::string& path);
  /// Sends that many blanks, for as long as the client takes them.
  void Flood(const std::string& path, size_t bytes);

  int Requests(const std::string& path) const;

 private:
  class Site;
  std::unique_ptr<Site> site_;
};

}  // namespace support
