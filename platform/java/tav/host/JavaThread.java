package tav.host;

import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.atomic.AtomicInteger;

/** The one thread on which the Java part answers the library, as a phone's interface thread would. */
public final class JavaThread extends Thread {
  private static final BlockingQueue<Runnable> TASKS = new LinkedBlockingQueue<>();
  private static final AtomicInteger UNFINISHED = new AtomicInteger();

  static { new JavaThread().start(); }

  private JavaThread() {
    super("java-part");
    setDaemon(true);
  }

  /** Tasks run one at a time, in the order of posting. */
  public static void post(Runnable task) {
    UNFINISHED.incrementAndGet();
    TASKS.add(task);
  }

  static boolean isIdle() { return UNFINISHED.get() == 0; }

  @Override
  public void run() {
    while (true) {
      try {
        TASKS.take().run();
      } catch (InterruptedException interrupted) {
        return;
      } catch (RuntimeException | LinkageError failure) {
        Host.log("error:JavaThread", failure.toString());
      }
      UNFINISHED.decrementAndGet();
    }
  }
}
