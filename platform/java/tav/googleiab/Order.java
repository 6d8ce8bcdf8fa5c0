package tav.googleiab;

import java.nio.charset.StandardCharsets;
import java.util.UUID;
import tav.host.Host;

/** One sale of the sandbox store. */
record Order(String id, String sku, String itemType, long time, String developerPayload) {
  String token() { return UUID.nameUUIDFromBytes((id + sku + time).getBytes(StandardCharsets.UTF_8)).toString(); }

  String toJson() {
    return "{\"orderId\":" + quote(id) + ",\"packageName\":" + quote(Host.PACKAGE_NAME) + ",\"productId\":" + quote(sku)
        + ",\"purchaseTime\":" + time + ",\"purchaseState\":0"
        + ",\"purchaseToken\":" + quote(token()) + "}";
  }

  private static String quote(String text) { return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"") + '"'; }
}
