package tav.utils;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;
import tav.host.StandIn;

/** Stands in for the camera and the gallery, both of which give a blank picture of the size asked for. */
public final class Photo {
  private static final StandIn SERVICE = new StandIn("Photo");

  private Photo() {}

  public static void init() { SERVICE.record("init"); }

  public static boolean isCameraAvailable() { return SERVICE.record("isCameraAvailable"); }

  public static void takePhoto(float width, float height) { choose("takePhoto", width, height); }

  public static void takeFromLibrary(float width, float height) { choose("takeFromLibrary", width, height); }

  private static void choose(String method, float width, float height) {
    if (SERVICE.record(method, width, height)) SERVICE.answer(() -> store(Math.round(width), Math.round(height)));
  }

  private static void store(int width, int height) {
    File file = new File(IO.getInternalFilesDir(), "localportrait.jpg");
    try {
      if (ImageIO.write(new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB), "jpg", file))
        onTakePhotoSuccess();
    } catch (IOException failure) {
      SERVICE.log(failure.getMessage());
    }
  }

  private static native void onTakePhotoSuccess();
}
