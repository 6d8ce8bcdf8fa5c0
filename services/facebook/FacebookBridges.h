/*
 * Lets native code call the Java Facebook classes through plain global functions. Some return
 * Java's reply directly, while the requests return nothing and are answered through FBReqQueue. As
 * the queue applies each answer to its current request, a request function called outside the
 * queue would have its answer taken for another request's.
 */
#pragma once

#include <set>
#include <string>

#include "services/facebook/FBShareContent.h"

void tav_android_fb_sdk_init(const std::string& appId);
bool tav_android_fb_sdk_isFBAppInstalled();

void tav_android_fb_connect_init();
bool tav_android_fb_connect_hasLoggedIn();
bool tav_android_fb_connect_checkPermission(const std::set<std::string>& permissions);
void tav_android_fb_connect_logout();
std::string tav_android_fb_connect_getSelfId();

// The Java part answers each of these once, later; the answer reaches FBReqQueue on the main thread.
void tav_android_fb_connect_login(const std::set<std::string>& permissions, bool read);
void tav_android_fb_connect_getSelfInfo();
void tav_android_fb_connect_getInvitableFriends(const std::set<std::string>& texts, int number);
// textB stands before textA here, unlike in the constructor of FBSendGameRequestReq.
void tav_android_fb_connect_gameRequest(const std::set<std::string>& recipients, const std::string& textB,
                                        const std::string& textA, const std::string& textC, int number);
void tav_android_fb_connect_shareLinkByDialog(const tav::facebook::ShareLinkByDialog& link);
// Pictures held in memory are saved to files within this call.
void tav_android_fb_connect_shareImageByDialog(const tav::facebook::ShareImageByDialog& content);
void tav_android_fb_connect_shareContentByGraph(const tav::facebook::ShareContentByGraph& content);
