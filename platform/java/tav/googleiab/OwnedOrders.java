package tav.googleiab;

import java.io.ByteArrayInputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import tav.host.Host;
import tav.utils.IO;

/** The sandbox store's memory: a file for each order that is not consumed yet, named by its token. */
final class OwnedOrders {
  private OwnedOrders() {}

  static void add(Order order) throws IOException {
    try (DataOutputStream out = new DataOutputStream(new FileOutputStream(new File(folder(), order.token())))) {
      out.writeUTF(order.id());
      out.writeUTF(order.sku());
      out.writeUTF(order.itemType());
      out.writeLong(order.time());
      out.writeUTF(order.developerPayload());
    }
  }

  /** False when no order has that token. */
  static boolean remove(String token) {
    for (File file : files()) {
      if (file.getName().equals(token)) return file.delete();
    }
    return false;
  }

  static List<Order> list() {
    List<Order> orders = new ArrayList<>();
    for (File file : files()) {
      // Anything may have taken an order's place in the game's folder; what cannot be read as a kept file reads as
      // empty, and is passed over.
      byte[] bytes = IO.readKeptFile(file.getPath());
      try (DataInputStream in = new DataInputStream(new ByteArrayInputStream(bytes == null ? new byte[0] : bytes))) {
        orders.add(new Order(in.readUTF(), in.readUTF(), in.readUTF(), in.readLong(), in.readUTF()));
      } catch (IOException failure) {
        Host.log("error:OwnedOrders", "cannot read " + file);
      }
    }
    return orders;
  }

  private static File[] files() {
    File[] files = folder().listFiles();
    return files == null ? new File[0] : files;
  }

  private static File folder() { return Host.directory("sandbox-store"); }
}
