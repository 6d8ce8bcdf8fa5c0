package tav.googleiab;

import com.google.iab.Purchase;
import java.util.List;

/** The store's listing of the products asked for, and the purchases that are not consumed yet. */
record Inventory(List<SkuDetails> allSkuDetails, List<Purchase> allPurchases) {
  public List<SkuDetails> getAllSkuDetails() { return allSkuDetails; }

  public List<Purchase> getAllPurchases() { return allPurchases; }
}
