/*
 * Calls a Java probe class through the templates in jni and compares what comes back. A JavaPart
 * supplies the virtual machine for a test, and LocalFrame the environment for calls on objects.
 * Besides ordinary values the tests cover text that JNI's own encoding treats differently, calls
 * that fail, a native thread, and arguments that must not be built in vain. The last one checks
 * that a JNI warning is itself reported as a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <thread>

#include "platform/jni/Call.h"
#include "tests/support/JavaPart.h"

namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

constexpr char kProbe[] = "tav/test/Probe";

// Other tests get real text from this method, so the empty string can only be the neutral result.
TEST(JniCall, WithoutAJvmGivesTheNeutralResult) { EXPECT_EQ(jni::callStatic<std::string>(kProbe, "awkwardText"), ""); }

TEST(JniCall, DerivesTheSignatureFromTheTypes) {
  const test::JavaPart java;
  // JNI finds a method by its exact signature, so the C++ type of each argument matters: -7 goes
  // as an int, 1.5f as a float, 0.25 as a double. 2^40 does not fit into 32 bits and would show
  // any narrowing.
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "describe", true, -7, int64_t{1} << 40, 1.5f, 0.25, Texts{"a", "b"}),
            "true -7 1099511627776 1.5 0.25 [a, b]");

  const jni::LocalFrame frame;
  // The constructor is looked up by signature too; a plain -5 would ask for one that takes an int.
  jobject probe = jni::construct(frame.env(), kProbe, int64_t{-5}, "ab");
  EXPECT_EQ(jni::getField<int64_t>(frame.env(), probe, "number"), -5);
  EXPECT_EQ(jni::call<std::string>(frame.env(), probe, "repeat", 2), "abab");
}

TEST(JniCall, TextSurvivesBothDirections) {
  const test::JavaPart java;
  // JNI's modified UTF-8 writes a zero byte as two bytes and a character beyond U+FFFF as two
  // surrogates, so handing over plain UTF-8 would damage both.
  const std::string text = "中\0🎰"s;
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "codePoints", text), "[4e2d, 0, 1f3b0]");
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "awkwardText"), text);
  // A byte that is no valid UTF-8 arrives as the replacement character U+FFFD, and its neighbours
  // survive.
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "codePoints", "a\xFFz"), "[61, fffd, 7a]");
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "nothing"), "");
}

TEST(JniCall, AFailureIsNeutralAndDoesNotPoisonTheNextCall) {
  const test::JavaPart java;
  EXPECT_FALSE(jni::callStatic<bool>("tav/test/Absent", "method"));
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "absent"), "");
  // A Java exception left pending would make the next JNI call invalid. The division right after
  // it must work again and give 3.
  EXPECT_EQ(jni::callStatic<int64_t>(kProbe, "divide", int64_t{6}, int64_t{0}), 0);
  EXPECT_EQ(jni::callStatic<int64_t>(kProbe, "divide", int64_t{6}, int64_t{2}), 3);
}

TEST(JniCall, WorksFromANativeThreadAndKeepsNoReferences) {
  const test::JavaPart java;
  std::thread([] {
    // Held references would keep far more than the heap can hold.
    const std::string megabyte(1 << 20, 'x');
    // One frame spans all 40 rounds, so references have to be released by each call and not only
    // when the frame ends.
    const jni::LocalFrame frame;
    jobject probe = jni::construct(frame.env(), kProbe, int64_t{0}, megabyte);
    for (int round = 0; round < 40; ++round) {
      ASSERT_EQ(jni::call<std::string>(frame.env(), probe, "repeat", 2).size(), 2 * megabyte.size());
    }
    EXPECT_EQ(jni::callStatic<Texts>(kProbe, "many", 500).back(), "499");
  }).join();
}

/// Crosses as a String, and counts how often that is done.
struct Costly {
  static inline int made = 0;
};

}  // namespace

// A specialisation cannot be declared inside the unnamed namespace, which is therefore closed
// before it and opened again after. It must also come before the first use of Type<Costly>.
template <>
struct jni::Type<Costly> {
  static std::string signature() { return Type<std::string>::signature(); }
  static jvalue toJava(JNIEnv* env, Costly) {
    ++Costly::made;
    return Type<std::string>::toJava(env, "x");
  }
};

namespace {

TEST(JniCall, MakesTheArgumentsOnlyForAMethodThatIsThere) {
  const test::JavaPart java;
  EXPECT_FALSE((jni::hasStaticMethod<std::string, Costly>(kProbe, "absent")));
  // The method is looked up before its arguments are converted, so a missing one leaves the
  // counter at 0. The call that succeeds converts exactly once.
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "absent", Costly{}), "");
  EXPECT_EQ(Costly::made, 0);
  EXPECT_TRUE((jni::hasStaticMethod<std::string, Costly>(kProbe, "codePoints")));
  EXPECT_EQ(jni::callStatic<std::string>(kProbe, "codePoints", Costly{}), "[78]");
  EXPECT_EQ(Costly::made, 1);
}

void callWithoutCheckingForAnException() {
  const test::JavaPart java;
  const jni::LocalFrame frame;
  JNIEnv* env = frame.env();
  jclass probe = env->FindClass(kProbe);
  // The result is dropped and no exception check follows, so the next FindClass is what draws the
  // warning. `java` is local, so even a failure reported when it is destroyed falls within the
  // statement the test watches.
  env->CallStaticObjectMethod(probe, env->GetStaticMethodID(probe, "nothing", "()Ljava/lang/String;"));
  env->FindClass(kProbe);
}

TEST(JavaPart, AJniWarningFailsTheTest) { EXPECT_NONFATAL_FAILURE(callWithoutCheckingForAnException(), "WARNING"); }

}  // namespace
