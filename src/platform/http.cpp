/*
 * Runs web requests on one curl multi handle that moves forward inside Poll(). Start() sets up a
 * Transfer and adds it to the handle, and curl then passes the reply to Receive() piece by piece.
 * When curl reports a transfer done, Poll() takes it off the list and hands what Finish() makes of
 * it to the callback. Curl holds a raw pointer to the Transfer, which is why the list stores them
 * by unique_ptr: they stay put when the vector grows.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

// Keeps a & or = inside a field from splitting the form: "a b&c" becomes "a%20b%26c". The text
// belongs to curl, so curl_free releases it, and a failed escape gives an empty string.
std::string Escape(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

// Http declares its session before its transfers, so the transfers are destroyed first and leave
// the multi handle before it is cleaned up. Keep that order.
struct Http::Session {
  ~Session() { curl_multi_cleanup(multi); }

  CURLM* multi = curl_multi_init();
};

struct Http::Transfer {
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Finish()
  // words as a reply that is too large. A body of exactly maxBodyBytes still passes.
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.maxBodyBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  // Moves the body out, so it can run once per transfer. A status of 400 or above sets the error
  // but keeps the body.
  HttpResponse Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status),
            .body = std::move(body),
            .error = status >= 400 ? fmt::format("HTTP status {}", status) : ""};
  }

  // Start() fills the first three members by position, so their order matters.
  CURLM* multi;
  Callback onDone;
  size_t maxBodyBytes;
  CURL* easy = curl_easy_init();
  std::string body;
};

Http::Http(HttpLimits limits) : limits(limits) {}

Http::~Http() = default;

Http::Transfer& Http::Start(const std::string& url, Callback onDone) {
  if (!session) session = std::make_unique<Session>();
  Transfer& transfer =
      *transfers.emplace_back(std::make_unique<Transfer>(session->multi, std::move(onDone), limits.bodyBytes));
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on https may not be redirected to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https://") ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise a time-out, or quitting, waits for a name server that does not answer.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_multi_add_handle(session->multi, easy);
  return transfer;
}

void Http::Get(const std::string& url, Callback onDone) { Start(url, std::move(onDone)); }

void Http::PostForm(const std::string& url, const Form& fields, Callback onDone) {
  std::string body;
  for (const auto& [name, value] : fields) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  // Setting the fields after Start() works because nothing is sent before curl_multi_perform next
  // runs. Curl copies the text, so the local body may go.
  curl_easy_setopt(Start(url, std::move(onDone)).easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void Http::Poll() {
  // This also covers the time before the first request, when session is still null.
  if (transfers.empty()) return;
  int remaining = 0;
  curl_multi_perform(session->multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(session->multi, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = std::ranges::find(transfers, message->easy_handle, [](const auto& each) { return each->easy; });
    // The transfer leaves the list before its callback runs, so the callback may start another
    // request and grow the vector. It is destroyed at the end of this pass, after the message has
    // been read.
    const std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers.erase(found);
    transfer->onDone(transfer->Finish(message->data.result));
  }
}

}  // namespace platform
