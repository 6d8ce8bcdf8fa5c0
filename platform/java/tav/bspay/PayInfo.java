package tav.bspay;

import java.util.ArrayList;

/** The ways of paying on this device. */
record PayInfo(String errorCode, String orderId, ArrayList<PsmsInfo> psmsInfoList) {
  public String getErrorCode() { return errorCode; }

  public String getOrderId() { return orderId; }

  public ArrayList<PsmsInfo> getPsmsInfoList() { return psmsInfoList; }
}
