package com.google.iab;

/** A purchase as the store reports it. The library builds one of its own to have it consumed. */
public final class Purchase {
  private String itemType;
  private String orderId;
  private String packageName;
  private String sku;
  private long purchaseTime;
  private int purchaseState;
  private String developerPayload;
  private String token;
  private String originalJson;
  private String signature;

  public String getItemType() { return itemType; }

  public void setItemType(String itemType) { this.itemType = itemType; }

  public String getOrderId() { return orderId; }

  public void setOrderId(String orderId) { this.orderId = orderId; }

  public String getPackageName() { return packageName; }

  public void setPackageName(String packageName) { this.packageName = packageName; }

  public String getSku() { return sku; }

  public void setSku(String sku) { this.sku = sku; }

  public long getPurchaseTime() { return purchaseTime; }

  public void setPurchaseTime(long purchaseTime) { this.purchaseTime = purchaseTime; }

  public int getPurchaseState() { return purchaseState; }

  public void setPurchaseState(int purchaseState) { this.purchaseState = purchaseState; }

  public String getDeveloperPayload() { return developerPayload; }

  public void setDeveloperPayload(String developerPayload) { this.developerPayload = developerPayload; }

  public String getToken() { return token; }

  public void setToken(String token) { this.token = token; }

  public String getOriginalJson() { return originalJson; }

  public void setOriginalJson(String originalJson) { this.originalJson = originalJson; }

  public String getSignature() { return signature; }

  public void setSignature(String signature) { this.signature = signature; }
}
