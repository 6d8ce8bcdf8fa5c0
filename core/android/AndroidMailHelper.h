#pragma once

#include <string>

#include "core/android/UtilsBridges.h"

namespace tav {

/// Hands a prepared message to the device's mail program.
class AndroidMailHelper {
 public:
  static AndroidMailHelper* getInstance() {
    static AndroidMailHelper instance;
    return &instance;
  }

  void sendMail(const std::string& address, const std::string& subject, const std::string& body) const {
    tav_android_mail_send(address, subject, body);
  }
};

}  // namespace tav
