#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Whether it starts with http:// or https://.
bool IsWebAddress(std::string_view address);

struct HttpResponse {
  int status = 0;  // 0 when no whole reply came.
  std::string body;
  std::string error;  // Says what went wrong, for a network failure or a status of 400 and above; otherwise empty.
};

struct HttpLimits {
  std::chrono::milliseconds time{15'000};
  size_t bodyBytes = 4 << 20;
};

// Web requests, http and https only, that never block a frame. Each is answered exactly once, from inside Poll().
// Requests still running when this goes are dropped unanswered. Nothing touches the network until the first request.
class Http {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  using Callback = std::function<void(const HttpResponse&)>;

  explicit Http(HttpLimits limits = {});
  ~Http();

  void Get(const std::string& url, Callback onDone);
  void PostForm(const std::string& url, const Form& fields, Callback onDone);

  // Call once a frame.
  void Poll();

  // Whether any request is still unanswered.
  bool IsBusy() const { return !transfers.empty(); }

 private:
  struct Session;
  struct Transfer;

  Transfer& Start(const std::string& url, Callback onDone);

  HttpLimits limits;
  std::unique_ptr<Session> session;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace platform
