package tav.apprater;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileWriter;
import java.io.IOException;
import java.io.Writer;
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
    try (Writer out = new FileWriter(file)) {
      for (String key : numbers.stringPropertyNames()) out.write(key + "=" + get(key) + "\n");
    } catch (IOException failure) {
      Host.log("error:RatingHistory", failure.getMessage());
    }
  }

  void count(String name) { set(name, get(name) + 1); }
}
