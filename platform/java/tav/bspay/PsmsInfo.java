package tav.bspay;

/** One premium text message that can be charged. */
record PsmsInfo(String amount, String coinUnit, String currency, String price, String keyWord, String psmsConfId,
    String shortCode) {
  public String getAmount() { return amount; }

  public String getCoinUnit() { return coinUnit; }

  public String getCurrency() { return currency; }

  public String getPrice() { return price; }

  public String getKeyWord() { return keyWord; }

  public String getPsmsConfId() { return psmsConfId; }

  public String getShortCode() { return shortCode; }
}
