package tav.apprater;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileWriter;
import java.io.IOException;
import java.io.InputStream;
import java.io.Writer;
import java.util.Properties;
import tav.host.Host;

/** The numbers that the rating prompt keeps from run to run. One that is missing or damaged reads as 0. */
final class RatingHistory {
  private final File file = new File(Host.directory("files"), "rating.properties");
  private final Properties numbers = new Properties();

  RatingHistory() {
    try (InputStream in = new FileInputStream(file)) {
      numbers.load(in);
    } catch (IOException | IllegalArgumentException firstRunOrDamaged) {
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
