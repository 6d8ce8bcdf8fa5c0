#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>
#include <vector>

namespace server {

/// What the server does with a request in place of answering it.
enum class Fault {
  kNone,
  kHttpError,
  kGarbage,
  /// Holds the request until the fault is lifted, and answers then.
  kSilence,
};

/// Gate and logic server in one, on loopback, for as long as it lives. It speaks the real framing; Answers tells what
/// it says and what an overlay can change. Requests are named by their "type".
class LocalServer {
 public:
  /// Port 0 takes any free one. Throws std::invalid_argument, saying why, when the overlay is no JSON object or makes
  /// an answer that the game would not take, and std::runtime_error when the port is taken.
  explicit LocalServer(const std::string& overlay = "{}", int port = 0);
  ~LocalServer();

  /// The gate address, such as "http://127.0.0.1:8080".
  const std::string& address() const;

  void setFault(int requestType, Fault fault);
  /// Answers with this text from now on, framed but otherwise as it stands; an empty one brings the usual answer back.
  void setAnswer(int requestType, const std::string& text);
  /// Those received so far, oldest first, each with its URL's path as the added member "path".
  std::vector<Json::Value> requests(int requestType) const;

 private:
  class Service;
  std::unique_ptr<Service> _service;
};

}  // namespace server
