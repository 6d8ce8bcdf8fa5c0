#pragma once

#include <string>

#include "core/stream/Record.h"

/// One item of the news shown on the map.
struct News : tav::JsonRecord<News> {
  /// Year, month and day as "%d-%d-%d".
  std::string date;
  std::string text;

  static void fields(auto& self, auto&& visit) {
    visit("date", self.date);
    visit("text", self.text);
  }
};
