#pragma once

#include <httplib.h>

#include <string>
#include <thread>

// A web server on this machine, for as long as this lives. Add its routes before asking for an address.
class LoopbackServer {
 public:
  ~LoopbackServer() { routes.stop(); }

  std::string Address(const std::string& path = "") {
    if (base.empty()) {
      setenv("no_proxy", "127.0.0.1", 1);
      // Otherwise stopping waits for the idle connections of the client.
      routes.set_keep_alive_max_count(1);
      base = "http://127.0.0.1:" + std::to_string(routes.bind_to_any_port("127.0.0.1"));
      listener = std::jthread([this] { routes.listen_after_bind(); });
      while (!routes.is_running()) std::this_thread::yield();
    }
    return base + path;
  }

  httplib::Server routes;

 private:
  std::string base;
  std::jthread listener;
};
