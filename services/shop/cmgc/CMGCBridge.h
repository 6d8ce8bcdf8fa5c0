/*
 * Declares the calls from C++ into the carrier's Java billing.
 */
#pragma once

#include <string>

void tav_android_cmgc_billing_init();
void tav_android_cmgc_billing_doBilling(bool useSms, bool isRepeated, const std::string& billingIndex);
bool tav_android_cmgc_billing_isMusicEnabled();
