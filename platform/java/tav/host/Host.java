package tav.host;

import java.io.File;
import java.io.IOException;

/** The desktop's counterpart of a phone's activity: loads the library and knows where the app's files are. */
public final class Host {
  public static final String PACKAGE_NAME = "tav.slots";
  public static final String APP_NAME = "Slots";

  private static volatile File dataDirectory;

  private Host() {}

  /** Called once by the launcher, before the engine starts. */
  static boolean start(String dataPath, String packagePath, String gateAddress) throws IOException {
    System.loadLibrary("slots");
    dataDirectory = new File(dataPath).getAbsoluteFile();
    File files = directory("files");
    if (!files.isDirectory() || !files.canWrite()) throw new IOException("cannot write to " + files);
    setContext(PACKAGE_NAME, packagePath, files.getPath(), gateAddress);
    return true;
  }

  /** A folder below the data directory, made if it is missing. */
  public static File directory(String name) {
    File directory = new File(dataDirectory, name);
    directory.mkdirs();
    return directory;
  }

  public static native void log(String tag, String message);

  public static native long millisSinceBoot();

  /** The offset and size of an uncompressed asset inside the app package, or null. */
  public static native long[] assetRange(String name);

  /** Ends the game after the current frame. */
  public static native void finish();

  private static native void setContext(
      String packageName, String packagePath, String dataDirectory, String gateAddress);
}
