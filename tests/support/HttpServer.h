#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct HttpRequest {
  std::string method;
  /// Without the query.
  std::string path;
  std::string body;
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
  /// Keeps the connection open and says nothing for as long as the server lives.
  bool silent = false;
};

/// A real HTTP server on a free loopback port. A path that it does not serve answers 404.
class HttpServer {
 public:
  /// Runs on one of the server's threads.
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;

  HttpServer();
  ~HttpServer();

  /// Answers GET and POST requests for `path` from now on, in place of any earlier handler.
  void serve(const std::string& path, std::convertible_to<Handler> auto handler) {
    setHandler(path, std::move(handler));
  }
  void serve(const std::string& path, HttpAnswer answer);

  /// Such as "http://127.0.0.1:40123", followed by `path`.
  std::string url(const std::string& path = {}) const;
  /// Every request so far, oldest first.
  std::vector<HttpRequest> requests() const;

 private:
  struct Parts;

  void setHandler(const std::string& path, Handler handler);

  std::unique_ptr<Parts> _parts;
};

}  // namespace test
