package tav.adwords;

import tav.host.StandIn;

/** Stands in for AdWords. */
public final class AdWordsHelper {
  private static final StandIn SERVICE = new StandIn("AdWords");

  private AdWordsHelper() {}

  public static void reportConversion(String conversionId, String label, String value, boolean repeatable) {
    if (SERVICE.record("reportConversion", conversionId, label, value, repeatable))
      SERVICE.log("conversion worth " + value);
  }
}
