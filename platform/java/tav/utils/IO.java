package tav.utils;

import java.io.File;
import java.nio.file.Files;
import tav.host.Host;
import tav.host.StandIn;

/** The app's storage. What a phone keeps on its memory card lies in the folder "external" of the data directory. */
public final class IO {
  private static final StandIn SERVICE = new StandIn("IO");

  private IO() {}

  public static String getInternalFilesDir() { return Host.directory("files").getPath(); }

  public static String getInternalCacheDir() { return Host.directory("cache").getPath(); }

  public static String getExternalFilesDir() { return Host.directory("external/files").getPath(); }

  public static String getExternalCacheDir() { return Host.directory("external/cache").getPath(); }

  public static String getExternalStorageDir() { return external().getPath(); }

  public static boolean isExternalReadable() { return SERVICE.record("isExternalReadable") && external().canRead(); }

  public static boolean isExternalWritable() { return SERVICE.record("isExternalWritable") && external().canWrite(); }

  public static long getInternalTotalSpace() { return Host.directory("files").getTotalSpace(); }

  public static long getInternalFreeSpace() { return Host.directory("files").getUsableSpace(); }

  public static long getExternalTotalSpace() { return external().getTotalSpace(); }

  public static long getExternalFreeSpace() { return external().getUsableSpace(); }

  /** Removes a folder with all that it holds. A link is removed, not followed. */
  public static boolean rmdir(String path) {
    File file = new File(path);
    File[] children = Files.isSymbolicLink(file.toPath()) ? null : file.listFiles();
    if (children != null) {
      for (File child : children) rmdir(child.getPath());
    }
    return file.delete();
  }

  /**
   * The bytes of a file that the game keeps in its folder, or null when it is missing, too long or no regular file.
   * Never waits on a pipe or a device that has taken the file's place.
   */
  public static native byte[] readKeptFile(String path);

  public static long[] getAssetStartOffsetSize(String path) { return Host.assetRange(path); }

  private static File external() { return Host.directory("external"); }
}
