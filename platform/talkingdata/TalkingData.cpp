/*
 * Forwards analytics calls to one Java class: onEvent has a Java method of its own, and the other
 * reports go through report() as an operation name with a map of text details. Nothing crosses
 * until setJavaVM has been given a JVM.
 */
#include "platform/talkingdata/TalkingData.h"

#include "platform/jni/Collections.h"

namespace {

using Details = std::map<std::string, std::string>;
using std::to_string;

constexpr char kJavaClass[] = "tav/talkingdata/TalkingData";

// Only a switch: the JVM pointer itself is not kept, and the calls go through the jni helpers.
bool hasJavaVM = false;

void report(const char* operation, const Details& details) {
  if (hasJavaVM) jni::callStatic<void>(kJavaClass, "report", operation, details);
}

}  // namespace

void TDCCTalkingDataGA::setJavaVM(JavaVM* vm) { hasJavaVM = vm != nullptr; }

void TDCCTalkingDataGA::onEvent(const std::string& name, const Details* params) {
  // A null params crosses as an empty map, so the Java method gets a map either way.
  if (hasJavaVM) jni::callStatic<void>(kJavaClass, "onEvent", name, params ? *params : Details());
}

TDCCAccount* TDCCAccount::setAccount(const std::string& accountIdentity) {
  // One object serves every account; it holds no state, so a second setAccount returns the same
  // handle.
  static TDCCAccount account;
  report("setAccount", {{"accountIdentity", accountIdentity}});
  return &account;
}

void TDCCAccount::setAccountType(int accountType) {
  report("setAccountType", {{"accountType", to_string(accountType)}});
}

void TDCCAccount::setLevel(int level) { report("setLevel", {{"level", to_string(level)}}); }

void TDCCVirtualCurrency::onChargeRequest(const std::string& orderId, const std::string& productId, double price,
                                          const std::string& currency, double credits,
                                          const std::string& paymentMethod) {
  // to_string writes six decimals, so a price of 4.99 crosses as "4.990000".
  report("onChargeRequest", {{"orderId", orderId},
                             {"productId", productId},
                             {"price", to_string(price)},
                             {"currency", currency},
                             {"credits", to_string(credits)},
                             {"paymentMethod", paymentMethod}});
}

void TDCCVirtualCurrency::onChargeSuccess(const std::string& orderId) {
  report("onChargeSuccess", {{"orderId", orderId}});
}

void TDCCVirtualCurrency::onReward(double credits, const std::string& reason) {
  report("onReward", {{"credits", to_string(credits)}, {"reason", reason}});
}

void TDCCItem::onPurchase(const std::string& item, int number, double credits) {
  report("onPurchase", {{"item", item}, {"number", to_string(number)}, {"credits", to_string(credits)}});
}

void TDCCItem::onUse(const std::string& item, int number) {
  report("onUse", {{"item", item}, {"number", to_string(number)}});
}

// The operation names of missions contain "Mission", since the classes share one report() and a
// bare "onBegin" would not tell whose it is.
void TDCCMission::onBegin(const std::string& missionId) { report("onMissionBegin", {{"missionId", missionId}}); }

void TDCCMission::onCompleted(const std::string& missionId) {
  report("onMissionCompleted", {{"missionId", missionId}});
}

void TDCCMission::onFailed(const std::string& missionId, const std::string& cause) {
  report("onMissionFailed", {{"missionId", missionId}, {"cause", cause}});
}
