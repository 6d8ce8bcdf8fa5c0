/*
 * Runs an httplib server on a thread of its own and sends GET and POST requests down one path:
 * note the request, find its handler, and copy the answer into the response. The handlers and the
 * noted requests are shared between the test and the server's threads, under one mutex. The rest
 * of the state is set up before the constructor returns.
 */
#include "tests/support/HttpServer.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/thread/Signal.h"

namespace test {

struct HttpServer::Parts {
  httplib::Server server;
  int port = 0;
  std::thread listener;
  tav::Signal stopping{false};

  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<HttpRequest> requests;

  // Notes the request before it is answered, so a silent or unknown path shows up in the requests
  // too. The handler is returned as a copy, so that it runs without the lock and may itself call
  // the server's methods. An unknown path gets an empty handler, which becomes a 404.
  Handler record(const HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    return handlers[request.path];
  }

  void respond(const HttpRequest& request, httplib::Response& response) {
    const Handler handler = record(request);
    HttpAnswer answer = handler ? handler(request) : HttpAnswer{.status = 404};
    // Parks this server thread until the destructor broadcasts.
    if (answer.silent) stopping.wait(0);
    response.status = answer.status;
    response.body = std::move(answer.body);
    response.set_header("Content-Type", "application/octet-stream");
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
  }
};

HttpServer::HttpServer() : _parts(std::make_unique<Parts>()) {
  Parts* parts = _parts.get();
  parts->server.Get(".*", [parts](const httplib::Request& request, httplib::Response& response) {
    parts->respond({request.method, request.path, {}}, response);
  });
  // Read by hand: curl labels every body as a form, and httplib refuses forms above 8 KiB.
  parts->server.Post(
      ".*", [parts](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* block, size_t length) {
          body.append(block, length);
          return true;
        });
        parts->respond({request.method, request.path, body}, response);
      });

  // Binding comes before the thread starts, so the port is known and failure is reported to the
  // caller.
  parts->port = parts->server.bind_to_any_port("127.0.0.1");
  if (parts->port < 0) throw std::runtime_error("no free loopback port");
  parts->listener = std::thread([parts] { parts->server.listen_after_bind(); });
  // A server that is not running yet would miss its stop.
  while (!parts->server.is_running()) std::this_thread::yield();
}

// Silent answers are released first: a thread still parked in one would keep the listener from
// finishing, and the join would hang.
HttpServer::~HttpServer() {
  _parts->stopping.broadcast();
  _parts->server.stop();
  _parts->listener.join();
}

void HttpServer::setHandler(const std::string& path, Handler handler) {
  const std::scoped_lock lock(_parts->mutex);
  _parts->handlers[path] = std::move(handler);
}

// The answer is kept in the handler, and each request gets a copy of it.
void HttpServer::serve(const std::string& path, HttpAnswer answer) {
  setHandler(path, [answer = std::move(answer)](const HttpRequest&) { return answer; });
}

std::string HttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_parts->port) + path;
}

// Hands out a copy, as server threads may append while the caller reads.
std::vector<HttpRequest> HttpServer::requests() const {
  const std::scoped_lock lock(_parts->mutex);
  return _parts->requests;
}

}  // namespace test
