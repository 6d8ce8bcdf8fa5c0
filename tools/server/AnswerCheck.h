#pragma once

#include <json/forwards.h>

#include <string>

#include "core/net/Framing.h"
#include "tools/server/Answers.h"

namespace server {

/// Why the game would not take `answer`, framed with the server's `framing`, as it reads every answer and with its own
/// limits; empty when it would take it whole.
std::string whyTheGameRefuses(const Json::Value& answer, const tav::Framing& framing);

/// Throws std::invalid_argument, naming the answer and why, unless the game takes each answer that the document
/// decides.
void expectTheGameTakesThem(const Answers& answers, const tav::Framing& framing);

}  // namespace server
