#pragma once

#include <string_view>

/// The client's version, as the server knows it.
inline constexpr char kClientVersion[] = "2.7.0";

/// The seven editions, by the app id of the channel configuration. Any other id has empty names.
class AppId {
 public:
  AppId() = delete;

  static std::string_view getAppName(int appId);
  /// The edition's name in the logic server's address.
  static std::string_view getEditionKey(int appId);
};
