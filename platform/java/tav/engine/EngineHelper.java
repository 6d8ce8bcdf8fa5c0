package tav.engine;

/** What the engine offers to Java code. */
public final class EngineHelper {
  /** Where the bytes of a packed file lie, for code that opens them itself. */
  public static final class FilePackRecord {
    private String filePath = "";
    private boolean inBundle;
    private long startOffset;
    private long size;

    /** The path of the pack. */
    public String getFilePath() { return filePath; }

    public void setFilePath(String filePath) { this.filePath = filePath; }

    /** Whether the path names an asset of the app package. */
    public boolean isInBundle() { return inBundle; }

    public void setInBundle(boolean inBundle) { this.inBundle = inBundle; }

    public long getStartOffset() { return startOffset; }

    public void setStartOffset(long startOffset) { this.startOffset = startOffset; }

    public long getSize() { return size; }

    public void setSize(long size) { this.size = size; }
  }

  private EngineHelper() {}

  /** Null when the file is in no pack. */
  public static native FilePackRecord nativeGetFilePackRecord(String name);
}
