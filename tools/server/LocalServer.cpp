/*
 * Takes framed JSON over HTTP, files each valid request under its "type", and replies with an
 * answer or with the fault arranged for that type. Callers and HTTP handlers meet in one map of
 * routes under one mutex, and a condition variable wakes held requests when a route changes or the
 * server stops. Construction binds the port, checks the answers and only then starts to listen.
 */
#include "tools/server/LocalServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "config/Settings.h"
#include "core/net/Framing.h"
#include "core/stream/JsonText.h"
#include "platform/engine/base/Log.h"
#include "tools/server/AnswerCheck.h"
#include "tools/server/Answers.h"

namespace server {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kContentType[] = "application/octet-stream";
constexpr int kBadRequest = 400;
constexpr int kServerError = 500;

/// Returns the address that `http` is bound to.
std::string bindToLoopback(httplib::Server& http, int port) {
  // Unlike the library's own options, this refuses a port that another server is listening on.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  });
  // Both branches come down to a port number or -1, so port 0 yields the one that the system
  // picked.
  const int bound = port == 0 ? http.bind_to_any_port(kHost) : (http.bind_to_port(kHost, port) ? port : -1);
  if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  return std::string("http://") + kHost + ":" + std::to_string(bound);
}

/// By hand, because curl labels every body as a form and the library refuses a long form.
std::string readBody(const httplib::ContentReader& read) {
  std::string body;
  // Returning false ends the read. The block that crosses the limit is already appended, so an
  // overlong body stays longer than the limit.
  read([&](const char* block, size_t length) {
    body.append(block, length);
    return body.size() <= tav::MessageFraming::kMaxMessageSize;
  });
  return body;
}

}  // namespace

class LocalServer::Service {
 public:
  /// What is arranged for one type of request, and what has come of that type.
  struct Route {
    Fault fault = Fault::kNone;
    std::string answer;
    std::vector<Json::Value> requests;
  };

  // Nothing runs on another thread until the listener starts in the body, so a throw from the
  // binding or the check leaves no thread to join.
  Service(const std::string& overlay, int port) : _address(bindToLoopback(_http, port)), _answers(_address, overlay) {
    expectTheGameTakesThem(_answers, _framing);
    // A connection that is kept open would hold up the stop.
    _http.set_keep_alive_max_count(1);
    _http.Post(".*/api\\.php",
               [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) { serve(request.path, readBody(read), response); });
    _listener = std::thread([this] { _http.listen_after_bind(); });
    // A server that is not running yet would miss its stop.
    while (!_http.is_running()) std::this_thread::yield();
  }

  ~Service() {
    {
      // Set before the join, which waits for the handlers: one held by kSilence would otherwise
      // never return. The lock keeps a handler that is about to wait from missing the change.
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _changed.notify_all();
    _http.stop();
    _listener.join();
  }

  const std::string& address() const { return _address; }

  // Runs `use` under the lock, so `use` must not come back here. A type not seen yet gets a
  // default route, which lets a fault be set ahead of its first request.
  template <class Use>
  void withRoute(int type, Use use) {
    const std::scoped_lock lock(_mutex);
    use(_routes[type]);
    _changed.notify_all();
  }

 private:
  void serve(const std::string& path, const std::string& body, httplib::Response& response) {
    Json::Value request;
    if (!tav::parseJson(_framing.unframe(body), request) || !request.isObject() || !request["type"].isInt()) {
      response.status = kBadRequest;
      return;
    }
    request["path"] = path;

    std::unique_lock lock(_mutex);
    // The reference stays good through the wait, during which other types may be added: a map's
    // elements do not move, and none is erased.
    Route& route = _routes[request["type"].asInt()];
    // Recorded before the wait, so that requests() shows a silenced request while it is still
    // held.
    route.requests.push_back(request);
    _changed.wait(lock, [&] { return route.fault != Fault::kSilence || _stopping; });

    // The fault is read after the wait, so a silence changed to kHttpError ends in a 500, as does
    // a stop.
    if (route.fault == Fault::kHttpError || _stopping) {
      response.status = kServerError;
    } else if (route.fault == Fault::kGarbage) {
      response.set_content("<html>Down for maintenance</html>", kContentType);
    } else {
      const std::string text = route.answer.empty() ? tav::styledJson(answerTo(request)) : route.answer;
      response.set_content(_framing.frame(text, "LocalServer::serve").value_or(""), kContentType);
    }
  }

  Json::Value answerTo(const Json::Value& request) const {
    try {
      return _answers.to(request);
    } catch (const Json::Exception& failure) {
      engine::log("error:LocalServer::answerTo ", failure.what());
      return Answers::refusal();
    }
  }

  /// The game's keys, the other way round.
  const tav::Framing _framing{
      .receiveKey = settings::kMessageSendKey, .sendKey = settings::kMessageReceiveKey, .compress = true};
  // Must be declared before _address, whose initialiser binds it.
  httplib::Server _http;
  const std::string _address;
  const Answers _answers;
  std::thread _listener;

  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<int, Route> _routes;
  bool _stopping = false;
};

LocalServer::LocalServer(const std::string& overlay, int port) : _service(std::make_unique<Service>(overlay, port)) {}

// Defined here because unique_ptr needs the complete Service to delete it.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::address() const { return _service->address(); }

void LocalServer::setFault(int requestType, Fault fault) {
  _service->withRoute(requestType, [&](Service::Route& route) { route.fault = fault; });
}

void LocalServer::setAnswer(int requestType, const std::string& text) {
  _service->withRoute(requestType, [&](Service::Route& route) { route.answer = text; });
}

std::vector<Json::Value> LocalServer::requests(int requestType) const {
  std::vector<Json::Value> received;
  _service->withRoute(requestType, [&](const Service::Route& route) { received = route.requests; });
  return received;
}

}  // namespace server
