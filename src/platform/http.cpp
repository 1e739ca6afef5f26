/*
 * Runs GET requests on one shared curl multi handle without blocking the caller. A request owns a
 * Transfer while it is out; the Transfer joins the multi handle when made and leaves it when
 * destroyed. PollHttp moves all of them on, finds the request behind each finished handle, stores
 * its text or error and drops the Transfer, which is what makes the request done.
 */
#include "platform/http.h"

#include <algorithm>

#include <curl/curl.h>

#include "platform/system.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

// Counts living Transfers, so that PollHttp can return at once when there are none.
int transfersOut = 0;

/// Never released, so that a request may end at any point of the program's exit.
CURLM* Transfers() {
  // The comma runs the global set-up before the multi handle is made, and the static makes both
  // happen once.
  static CURLM* const transfers = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return transfers;
}

void VerifyCertificates(CURL* handle) {
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Parsing the bundle of every authority takes several frames; the folder is read as needed.
  const char* authorityFolder = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CAPATH, &authorityFolder);
  if (authorityFolder) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

}  // namespace

class HttpRequest::Transfer {
 public:
  Transfer(HttpRequest& request, const std::string& url, std::chrono::milliseconds timeout) {
    // Comes before the first easy handle, because this call may be the one that sets curl up.
    CURLM* transfers = Transfers();
    handle_ = curl_easy_init();
    // PollHttp gets back to the request through this pointer, so a request must stay at one
    // address while it is out.
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request would wait for its name lookup to end.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &body_);
    VerifyCertificates(handle_);
    curl_multi_add_handle(transfers, handle_);
    ++transfersOut;
  }

  ~Transfer() {
    --transfersOut;
    // A handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(Transfers(), handle_);
    curl_easy_cleanup(handle_);
  }

  float Progress() const {
    curl_off_t length = 0;
    // The length is -1 when the server has not told it; progress then stays at 0. With 256 KiB of
    // 1 MiB received it is 0.25.
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0f, float(body_.size()) / float(length)) : 0;
  }

  std::string TakeBody() { return std::move(body_); }

 private:
  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR,
    // which PollHttp words as an answer that is too large.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  CURL* handle_;
  std::string body_;
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeout) {
  // Offline, no Transfer is made, so the request is done, with its error, as soon as it is
  // constructed.
  if (System::IsOnline()) {
    transfer_ = std::make_unique<Transfer>(*this, url, timeout);
  } else {
    error_ = "The network is not reachable";
  }
}

HttpRequest::~HttpRequest() = default;

float HttpRequest::Progress() const { return transfer_ ? transfer_->Progress() : 1; }

void PollHttp() {
  if (!HttpRequestsPending()) return;
  int remaining = 0;
  curl_multi_perform(Transfers(), &remaining);
  while (const CURLMsg* finished = curl_multi_info_read(Transfers(), &remaining)) {
    HttpRequest* request = nullptr;
    curl_easy_getinfo(finished->easy_handle, CURLINFO_PRIVATE, &request);
    // Copied out because the message is no longer valid once its handle has been removed, which
    // the reset below does.
    const CURLcode result = finished->data.result;
    if (result == CURLE_OK) {
      request->text_ = request->transfer_->TakeBody();
    } else {
      request->error_ =
          result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }
    // Last, since the body is taken from the Transfer.
    request->transfer_.reset();
  }
}

bool HttpRequestsPending() { return transfersOut > 0; }

}  // namespace platform
