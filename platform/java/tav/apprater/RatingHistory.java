package tav.apprater;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Properties;
import tav.host.Host;
import tav.utils.IO;

/** The numbers that the rating prompt keeps from run to run. One that is missing or damaged reads as 0. */
final class RatingHistory {
  private final File file = new File(Host.directory("files"), "rating.properties");
  private final Properties numbers = new Properties();

  RatingHistory() {
    byte[] bytes = IO.readKeptFile(file.getPath());
    try {
      if (bytes != null) numbers.load(new ByteArrayInputStream(bytes));
    } catch (IOException | IllegalArgumentException damaged) {
      numbers.clear();
    }
  }

  long get(String name) {
    try {
      return Long.parseLong(numbers.getProperty(name, "0"));
    } catch (NumberFormatException damaged) {
      return 0;
    }
  }

  void set(String name, long value) {
    numbers.setProperty(name, Long.toString(value));
    // Properties.store would add the date, and loading the calendars for that costs the launch 40 ms.
    StringBuilder text = new StringBuilder();
    for (String key : numbers.stringPropertyNames()) text.append(key).append('=').append(get(key)).append('\n');
    // A new file replaces the old one, so that nothing that has taken its name, such as a pipe, is opened and waited
    // on.
    Path draft = file.toPath().resolveSibling("." + file.getName() + ".new");
    try {
      Files.deleteIfExists(draft);
      Files.write(draft, text.toString().getBytes(StandardCharsets.ISO_8859_1), StandardOpenOption.CREATE_NEW);
      Files.move(draft, file.toPath(), StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
    } catch (IOException failure) {
      Host.log("error:RatingHistory", failure.getMessage());
    }
  }

  void count(String name) { set(name, get(name) + 1); }
}
