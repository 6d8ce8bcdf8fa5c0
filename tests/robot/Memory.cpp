/*
 * Turns Robot::Memory, with the ledger's books inside it, into one JSON text and back. dump() and
 * parse() mirror each other, as do booksOf() and parseBooks(), so a field must be added to both
 * sides under the same key. A member that is absent reads as null, which gives 0, false or an
 * empty collection and no error, so a forgotten key goes unnoticed here.
 */
#include <json/json.h>

#include "tests/robot/Robot.h"

// The memory goes from one process to the next as JSON.

namespace test {
namespace {

// Starts from an explicit array, so an empty set is written as [] and not as null. The braces
// refuse at compile time a Number that does not fit in 64 bits.
template <class Number>
Json::Value numbers(const std::set<Number>& set) {
  Json::Value array(Json::arrayValue);
  for (const Number number : set) array.append(Json::Int64{number});
  return array;
}

// An absent array arrives as null, which has no elements and so gives an empty set.
std::set<int> intsOf(const Json::Value& array) {
  std::set<int> set;
  for (const Json::Value& number : array) set.insert(number.asInt());
  return set;
}

Json::Value texts(const std::set<std::string>& set) {
  Json::Value array(Json::arrayValue);
  for (const std::string& text : set) array.append(text);
  return array;
}

std::set<std::string> textsOf(const Json::Value& array) {
  std::set<std::string> set;
  for (const Json::Value& text : array) set.insert(text.asString());
  return set;
}

// Coin amounts are written as 64-bit integers, because they may exceed the range of an int. Empty
// maps leave no member behind, and parseBooks() reads that as empty again.
Json::Value booksOf(const Ledger::Books& books) {
  Json::Value value;
  value["balance"] = Json::Int64{books.balance};
  value["spins"] = books.spins;
  for (const auto& [name, account] : books.accounts) {
    value["accounts"][name]["entries"] = account.entries;
    value["accounts"][name]["sum"] = Json::Int64{account.sum};
  }
  // JSON keys are text, so machine numbers are written as such and turned back by std::stoi.
  for (const auto& [machine, spins] : books.freeSpins) value["freeSpins"][std::to_string(machine)] = spins;
  value["bonusGamesOwed"] = numbers(books.bonusGamesOwed);
  value["fishOwned"] = numbers(books.fishOwned);
  // Written even when no bonus game was on screen, because a missing number would be read as 0 and
  // not as the field's default of -1.
  value["bonusGameUnderWay"] = books.bonusGameUnderWay;
  value["bonusWinPaid"] = Json::Int64{books.bonusWinPaid};
  for (const auto& [machine, paid] : books.bonusGamesToGoOn)
    value["bonusGamesToGoOn"][std::to_string(machine)] = Json::Int64{paid};
  for (const auto& [machine, stake] : books.cardGamesToGoOn)
    value["cardGamesToGoOn"][std::to_string(machine)] = Json::Int64{stake};
  return value;
}

// Undoes the keys that booksOf() made: {"12": 500} becomes 500 for machine 12. A key that does not
// begin with a number makes std::stoi throw.
std::map<int, int64_t> amountsByMachine(const Json::Value& object) {
  std::map<int, int64_t> amounts;
  for (const std::string& machine : object.getMemberNames()) amounts[std::stoi(machine)] = object[machine].asInt64();
  return amounts;
}

// The initializers must keep the order in which Books declares its fields. Accounts and free spins
// are left out of them and filled in below, member by member.
Ledger::Books parseBooks(const Json::Value& value) {
  Ledger::Books books{.balance = value["balance"].asInt64(),
                      .spins = value["spins"].asInt(),
                      .bonusGamesOwed = intsOf(value["bonusGamesOwed"]),
                      .fishOwned = intsOf(value["fishOwned"]),
                      .bonusGameUnderWay = value["bonusGameUnderWay"].asInt(),
                      .bonusWinPaid = value["bonusWinPaid"].asInt64(),
                      .bonusGamesToGoOn = amountsByMachine(value["bonusGamesToGoOn"]),
                      .cardGamesToGoOn = amountsByMachine(value["cardGamesToGoOn"])};
  const Json::Value& accounts = value["accounts"];
  for (const std::string& name : accounts.getMemberNames()) {
    books.accounts[name] = {.entries = accounts[name]["entries"].asInt(), .sum = accounts[name]["sum"].asInt64()};
  }
  const Json::Value& freeSpins = value["freeSpins"];
  for (const std::string& machine : freeSpins.getMemberNames())
    books.freeSpins[std::stoi(machine)] = freeSpins[machine].asInt();
  return books;
}

}  // namespace

// Writes the members as they stand; the run that is ending has already been counted by
// Robot::remember().
std::string Robot::Memory::dump() const {
  Json::Value value;
  value["runs"] = runs;
  value["done"] = done;
  // The bare count carries no unit; parse() takes it as seconds.
  value["elapsed"] = Json::Int64{elapsed.count()};
  value["books"] = booksOf(books);
  value["machinesPlayed"] = numbers(machinesPlayed);
  value["bonusGamesPlayed"] = numbers(bonusGamesPlayed);
  value["popupsSeen"] = texts(popupsSeen);
  // One member for each exit, holding the array of stages at which it was taken.
  for (const auto& [exit, stages] : exitsTaken) value["exitsTaken"][exit] = texts(stages);
  value["bonusGamesLeftBehind"] = bonusGamesLeftBehind;
  value["gamesCutOff"] = texts(gamesCutOff);
  value["secondGamesTurnedAway"] = secondGamesTurnedAway;
  return Json::FastWriter().write(value);
}

// Throws on text that is not JSON. An empty text, from a run that returned nothing, must be caught
// by the caller, as Robot::play() does.
Robot::Memory Robot::Memory::parse(const std::string& text) {
  Json::Value value;
  if (!Json::Reader().parse(text, value)) throw std::runtime_error("the memory of the last run is unreadable");
  Memory memory{.runs = value["runs"].asInt(),
                .done = value["done"].asBool(),
                .elapsed = std::chrono::seconds(value["elapsed"].asInt64()),
                .books = parseBooks(value["books"]),
                .machinesPlayed = intsOf(value["machinesPlayed"]),
                .bonusGamesPlayed = intsOf(value["bonusGamesPlayed"]),
                .popupsSeen = textsOf(value["popupsSeen"]),
                .bonusGamesLeftBehind = value["bonusGamesLeftBehind"].asInt(),
                .gamesCutOff = textsOf(value["gamesCutOff"]),
                .secondGamesTurnedAway = value["secondGamesTurnedAway"].asInt()};
  const Json::Value& exits = value["exitsTaken"];
  for (const std::string& exit : exits.getMemberNames()) memory.exitsTaken[exit] = textsOf(exits[exit]);
  return memory;
}

}  // namespace test
