/*
 * Renders every score of a notation file into an MP3 file named after it; the first failure stops
 * the run with a message and status 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sound/Mix.h"
#include "tools/sound/Mp3.h"

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: synthesize SCORE_FILE OUTPUT_FOLDER");
  std::ifstream text(argv[1]);
  if (!text) throw std::runtime_error(std::string("cannot read ") + argv[1]);

  for (const sound::Score& score : sound::readScores(text)) {
    if (score.notes.empty()) throw std::runtime_error(score.name + " has no notes");
    std::ofstream file(std::filesystem::path(argv[2]) / (score.name + ".mp3"), std::ios::binary);
    // The flush brings a failed write to light before the check that follows.
    file << sound::encodeMp3(sound::mix(score)) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + score.name);
  }
} catch (const std::exception& failure) {
  std::cerr << "synthesize: " << failure.what() << '\n';
  return 1;
}
