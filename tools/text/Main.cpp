// Joins the texts of every screen into one strings file for each language, and refuses texts that would go wrong in
// the game: a malformed line, a repeated key, or a translation whose keys or placeholders differ from the English.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr char kEnglish[] = "en";

struct Text {
  std::string words;
  /// The file and line, for messages.
  std::string origin;
};
using Texts = std::map<std::string, Text>;

std::set<fs::path> sortedContents(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

void readScreen(const fs::path& file, Texts& texts) {
  // The game reads a text as it stands between its quotes, so an escape would be shown to the player.
  static const std::regex kEntry(R"re(\s*"([^"\\]+)"\s*=\s*"([^"\\]*)";\s*)re");
  static const std::regex kRemark(R"(\s*(//.*)?)");
  std::ifstream in(file);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    const std::string origin = file.string() + ":" + std::to_string(++number);
    if (std::regex_match(line, kRemark)) continue;
    std::smatch match;
    if (!std::regex_match(line, match, kEntry)) {
      throw std::runtime_error(origin + R"(: expected "key" = "text"; with no quote or backslash inside)");
    }
    const auto [entry, added] = texts.emplace(match[1], Text{match[2], origin});
    if (!added) throw std::runtime_error(origin + ": the key is already given at " + entry->second.origin);
  }
}

Texts readLanguage(const fs::path& folder) {
  Texts texts;
  for (const fs::path& file : sortedContents(folder)) {
    if (file.extension() == ".strings") readScreen(file, texts);
  }
  return texts;
}

std::string placeholdersOf(const std::string& words) {
  static const std::regex kPlaceholder("%[-+0-9.]*l*[%dfisux]");
  std::string placeholders;
  for (std::sregex_iterator it(words.begin(), words.end(), kPlaceholder), end; it != end; ++it) {
    if (it->str() != "%%") placeholders += it->str();
  }
  return placeholders;
}

void requireCounterparts(const Texts& texts, const Texts& others, const std::string& otherLanguage) {
  for (const auto& [key, text] : texts) {
    const auto other = others.find(key);
    if (other == others.end()) throw std::runtime_error(text.origin + ": the key is missing in " + otherLanguage);
    if (placeholdersOf(text.words) != placeholdersOf(other->second.words)) {
      throw std::runtime_error(text.origin + ": the placeholders differ from those at " + other->second.origin);
    }
  }
}

void writeLanguage(const fs::path& file, const Texts& texts) {
  std::ofstream out(file);
  for (const auto& [key, text] : texts) out << '"' << key << "\" = \"" << text.words << "\";\n";
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: join_strings TEXT-FOLDER OUTPUT-FOLDER");
  const Texts english = readLanguage(fs::path(argv[1]) / kEnglish);
  for (const fs::path& folder : sortedContents(argv[1])) {
    if (!fs::is_directory(folder)) continue;
    const std::string language = folder.filename();
    const Texts texts = readLanguage(folder);
    requireCounterparts(english, texts, language);
    requireCounterparts(texts, english, kEnglish);
    writeLanguage(fs::path(argv[2]) / ("Localized-" + language + ".strings"), texts);
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
