/*
 * Each request hands its stored arguments to a Java bridge in doSubmit, and the ones that bring
 * data back override onResponse to fill their own _result from the answer. An answer is read in
 * two stages: parseResult turns the text into JSON, then readMembers copies the members out. A
 * false from either stage becomes the result of onResponse.
 */
#include "services/facebook/FBRequests.h"

#include <json/value.h>

#include <vector>

#include "core/stream/GuardedDecode.h"
#include "core/stream/JsonStream.h"
#include "core/util/CommonUtils.h"
#include "services/facebook/FBConnectHelper.h"
#include "services/facebook/FacebookBridges.h"

namespace tav {
namespace {

/// Runs `read` over an answer; false when it meets a member of the wrong type.
bool readMembers(const Json::Value& answer, const auto& read) {
  // Whatever `read` stored before it met a wrong member stays stored, so the false alone tells a
  // half-filled result from a complete one.
  return guardedDecode("FBReq", [&] {
    read(JsonStream(answer));
    return true;
  });
}

void readPictureUrl(const JsonStream& person, std::string& url) { person.at("picture").at("data").pop("url", url); }

/// The comma-separated `ids`, each as a JSON string.
std::string quoteEach(const std::vector<std::string>& ids) {
  // The ids 12 and "34", the second quoted already, give "12","34".
  std::string list;
  for (std::string id : ids) {
    if (CommonUtils::trim(id).empty()) continue;
    // The comma depends on what has been written and not on the position, so a skipped first id
    // leaves no leading comma.
    if (!list.empty()) list += ',';
    list += id.starts_with('"') ? id : '"' + id + '"';
  }
  return list;
}

/// Facebook writes recipients' ids as bare words, which need not be JSON and may overflow any number type.
std::string withQuotedRecipients(std::string answer) {
  // A search that starts from npos finds nothing, so a miss carries through to `close`.
  const size_t colon = answer.find(':', answer.find("recipients"));
  const size_t open = answer.find('[', colon);
  const size_t close = answer.find(']', open);
  // Without a complete list the text goes on unchanged, and parseResult judges it as it stands.
  if (close == std::string::npos) return answer;
  // A list that does not follow the colon at once belongs to a later member.
  if (answer.find_first_not_of(" \t\r\n", colon + 1) != open) return answer;

  // For example, "recipients":[12,ab] becomes "recipients":["12","ab"]; the brackets and all the
  // text around them stay as they were.
  std::vector<std::string> ids;
  CommonUtils::splitString(answer.substr(open + 1, close - open - 1), ",", /*skipEmpty=*/true, ids);
  answer.replace(open + 1, close - open - 1, quoteEach(ids));
  return answer;
}

}  // namespace

FBLoginReq::FBLoginReq(const std::set<std::string>* permissions, bool read) : _read(read) {
  if (permissions) _permissions = *permissions;
  // A null set and an empty one end up alike here.
  if (_permissions.empty()) FBConnectHelper::getDefaultPermissions(_permissions, _read);
}

bool FBLoginReq::doSubmit() {
  // The true says only that the call was handed to Java; whether the login worked comes back later
  // through FBReqQueue.
  tav_android_fb_connect_login(_permissions, _read);
  return true;
}

bool FBGetSelfInfoReq::doSubmit() {
  tav_android_fb_connect_getSelfInfo();
  return true;
}

bool FBGetSelfInfoReq::onResponse(const std::string& answer) {
  Json::Value json;
  return parseResult(answer, json) && readMembers(json, [this](const JsonStream& self) {
           std::string gender;
           self.pop("id", _result.id).pop("name", _result.name).pop("email", _result.email).pop("gender", gender);
           // Only the exact text "male" sets the flag, so "female" and an unfamiliar text both
           // give false.
           _result.male = gender == "male";
           readPictureUrl(self, _result.pictureUrl);
         });
}

FBGetInvitableFriendsReq::FBGetInvitableFriendsReq(int number, const std::set<std::string>* texts) : _number(number) {
  if (texts) _texts = *texts;
}

bool FBGetInvitableFriendsReq::doSubmit() {
  tav_android_fb_connect_getInvitableFriends(_texts, _number);
  return true;
}

bool FBGetInvitableFriendsReq::onResponse(const std::string& answer) {
  Json::Value json;
  return parseResult(answer, json) && readMembers(json, [this](const JsonStream& root) {
           const JsonStream people = root.at("data");
           // jsoncpp counts null as convertible to an array, so a null `data` passes as an empty
           // list, while a string or an object throws and is treated as a member of the wrong
           // type.
           if (!people.value().isConvertibleTo(Json::arrayValue)) Json::throwLogicError("the friends are no list");
           for (unsigned index = 0; index < people.arraySize(); ++index) {
             const JsonStream person = people.at(index);
             FBInvitableFriend invitable;
             person.pop("id", invitable.id);
             // The id is read first, so an entry without one is dropped before its other members
             // are looked at.
             if (invitable.id.empty()) continue;
             person.pop("name", invitable.name);
             readPictureUrl(person, invitable.pictureUrl);
             _result.friends.push_back(std::move(invitable));
           }
         });
}

// The caller gives textA before textB, but the members and the bridge take textB first; all are
// strings, so the compiler would not notice a swap.
FBSendGameRequestReq::FBSendGameRequestReq(std::set<std::string> recipients, std::string textA, std::string textB,
                                           int number, std::string textC)
    : _recipients(std::move(recipients)),
      _textB(std::move(textB)),
      _textA(std::move(textA)),
      _textC(std::move(textC)),
      _number(number) {}

bool FBSendGameRequestReq::doSubmit() {
  tav_android_fb_connect_gameRequest(_recipients, _textB, _textA, _textC, _number);
  return true;
}

bool FBSendGameRequestReq::onResponse(const std::string& answer) {
  Json::Value json;
  // The quoting has to come before parseResult, since a bare word such as ab12 is not JSON.
  return parseResult(withQuotedRecipients(answer), json) && readMembers(json, [this](const JsonStream& sent) {
           sent.pop("requestId", _result.requestId).pop("recipients", _result.recipients);
         });
}

bool FBShareLinkByDialogReq::doSubmit() {
  tav_android_fb_connect_shareLinkByDialog(_content);
  return true;
}

bool FBShareImageByDialogReq::doSubmit() {
  tav_android_fb_connect_shareImageByDialog(_content);
  return true;
}

void FBShareByGraphReq::getRequiredPermissions(std::set<std::string>& permissions, bool& read) const {
  // Adds to the set and so keeps what the caller has gathered; `read` turns false because
  // Facebook's login asks for publishing permissions apart from reading ones.
  permissions.insert("publish_actions");
  read = false;
}

bool FBShareByGraphReq::doSubmit() {
  tav_android_fb_connect_shareContentByGraph(_content);
  return true;
}

}  // namespace tav
