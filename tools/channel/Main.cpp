/*
 * Checks that a channel file holds a JSON object and writes it, compressed and enciphered, as
 * channel.cfg in the given folder.
 */
#include <json/value.h>

#include <iostream>

#include "config/Settings.h"
#include "core/stream/JsonText.h"
#include "core/util/CommonUtils.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: encipher_channel CHANNEL.json FOLDER\n";
    return 2;
  }
  std::string text;
  Json::Value channel;
  if (!tav::CommonUtils::readFile(argv[1], text) || !tav::parseJson(text, channel) || !channel.isObject()) {
    std::cerr << argv[1] << " does not hold a JSON object\n";
    return 1;
  }
  const std::string output = std::string(argv[2]) + "/channel.cfg";
  // Writes the text as it was read; the parsed value serves only as the check above.
  if (!tav::CommonUtils::saveDataToFile(output, text, settings::kChannelKey, settings::kChannelOffset,
                                        settings::kChannelMask, /*compress=*/true)) {
    std::cerr << "Cannot write " << output << '\n';
    return 1;
  }
}
