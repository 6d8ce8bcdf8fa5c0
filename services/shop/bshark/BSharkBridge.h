/*
 * Declares the calls from C++ into BShark's Java part.
 */
#pragma once

#include <string>

void tav_android_bspay_init(const std::string& appId, const std::string& appKey);
void tav_android_bspay_getPayInfo();
void tav_android_bspay_pay(const std::string& requestPrice);
