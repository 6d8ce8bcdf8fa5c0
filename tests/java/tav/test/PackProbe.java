package tav.test;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;
import tav.engine.EngineHelper;

/** Reads a packed file the way Java code would: by opening the pack at its record. */
final class PackProbe {
  static String read(String name) throws IOException {
    EngineHelper.FilePackRecord record = EngineHelper.nativeGetFilePackRecord(name);
    if (record == null) return "(in no pack)";
    if (record.isInBundle()) return "(in the asset " + record.getFilePath() + ")";
    try (RandomAccessFile pack = new RandomAccessFile(record.getFilePath(), "r")) {
      byte[] bytes = new byte[(int) record.getSize()];
      pack.seek(record.getStartOffset());
      pack.readFully(bytes);
      return new String(bytes, StandardCharsets.UTF_8);
    }
  }
}
