/*
 * Declares the calls into MyCard's Java part, where price and count travel as text and only the
 * test server flag is not a string.
 */
#pragma once

#include <string>

void tav_android_mycard_init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer);
void tav_android_mycard_changeRealm(const std::string& realmId, const std::string& realmName);
void tav_android_mycard_changeCharacter(const std::string& characterId, const std::string& characterName);
void tav_android_mycard_pay(const std::string& description, const std::string& price, const std::string& cpTxId,
                            const std::string& count);
