/*
 * Runs the HTTP client against a real server on the loopback address. The fixture's routes provide
 * an echo, a large body, a redirect out of HTTP and a handler that hangs. The tests drive their
 * requests by calling Poll in a loop until the answer callback has run.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "support/loopback_server.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class Web : public testing::Test {
 protected:
  Web() {
    server.routes.Post("/echo", [](const Request& request, Response& response) {
      response.set_content(request.get_param_value("data") + "|" + request.get_param_value("b"), "text/plain");
    });
    server.routes.Get("/large", [](const Request&, Response& response) { response.body = std::string(5000, 'x'); });
    server.routes.Get("/away", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    // The route keeps a shared future, which blocks its handler until the fixture's destructor
    // fulfils the promise.
    server.routes.Get("/stall", [ended = end.get_future().share()](const Request&, Response&) { ended.wait(); });
    base = server.Address();
  }
  // Runs before the members are destroyed, so a handler held in /stall can return and let the
  // server stop.
  ~Web() override { end.set_value(); }

  static void Finish(Http& http) {
    for (; http.IsBusy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) http.Poll();
  }

  static HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
    Http http(limits);
    std::vector<HttpResponse> answers;
    http.Get(url, [&](const HttpResponse& response) { answers.push_back(response); });
    // Get must not answer from inside the call, not even for an address it refuses.
    EXPECT_TRUE(answers.empty());
    Finish(http);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  LoopbackServer server;
  std::promise<void> end;
  std::string base;
};

TEST_F(Web, AFormArrivesIntactWhileAnotherRequestStalls) {
  Http http;
  std::optional<HttpResponse> answer;
  // Still unanswered when http is destroyed at the end of the test, which must not run the
  // callback either.
  http.Get(base + "/stall", [](const HttpResponse&) { ADD_FAILURE(); });
  http.Get(base + "/large", [&](const HttpResponse&) {
    // Plus, ampersand, equals sign and space have a meaning in form encoding, so they arrive
    // unchanged only if escaped.
    http.PostForm(base + "/echo", {{"data", R"({"a":"1 + 1&b=2"})"}, {"b", "é"}},
                  [&](const HttpResponse& response) { answer = response; });
  });
  for (; !answer; std::this_thread::sleep_for(std::chrono::milliseconds(1))) http.Poll();
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, R"({"a":"1 + 1&b=2"}|é)");
  EXPECT_EQ(answer->error, "");
}

TEST_F(Web, EveryFailureIsAnsweredOnceWithItsReason) {
  EXPECT_THAT(Fetch(base + "/missing").error, HasSubstr("404"));
  // The body has 5000 bytes, one over this limit.
  EXPECT_THAT(Fetch(base + "/large", {.bodyBytes = 4999}).error, HasSubstr("too large"));
  EXPECT_THAT(Fetch(base + "/stall", {.time = std::chrono::milliseconds(50)}).error, HasSubstr("Timeout"));
  for (const std::string& url : {std::string("file:///etc/passwd"), base + "/away", std::string()}) {
    const HttpResponse response = Fetch(url);
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_NE(response.error, "") << url;
  }
}

}  // namespace
}  // namespace platform
