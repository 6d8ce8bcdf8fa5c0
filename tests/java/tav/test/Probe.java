package tav.test;

import java.util.Arrays;

/** The far side of the tests of the JNI helper. */
final class Probe {
  final long number;
  final String text;

  Probe(long number, String text) {
    this.number = number;
    this.text = text;
  }

  String repeat(int count) { return text.repeat(count); }

  static String describe(boolean flag, int small, long large, float single, double twice, String[] texts) {
    return flag + " " + small + " " + large + " " + single + " " + twice + " " + Arrays.toString(texts);
  }

  static String codePoints(String text) {
    return Arrays.toString(text.codePoints().mapToObj(Integer::toHexString).toArray());
  }

  static String awkwardText() { return "\u4e2d\0\ud83c\udfb0"; }

  static String nothing() { return null; }

  static String[] many(int count) {
    String[] texts = new String[count];
    Arrays.setAll(texts, Integer::toString);
    return texts;
  }

  static long divide(long dividend, long divisor) { return dividend / divisor; }
}
