#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "platform/jni/Call.h"

/// Moves records to and from Java objects that have a getter and a setter for each of the record's `fields`.
namespace tav::bean {

inline std::string accessor(const char* verb, std::string field) {
  field.front() = static_cast<char>(std::toupper(field.front()));
  return verb + field;
}

template <class Record>
Record read(JNIEnv* env, jobject object) {
  Record record;
  Record::fields(record, [&]<class Field>(const char* name, Field& field) {
    field = jni::call<Field>(env, object, accessor("get", name).c_str());
  });
  return record;
}

template <class Record>
jobject create(JNIEnv* env, const char* className, const Record& record) {
  jobject object = jni::construct(env, className);
  Record::fields(record, [&](const char* name, const auto& field) {
    jni::call<void>(env, object, accessor("set", name).c_str(), field);
  });
  return object;
}

/// A record as the `Object` that a list hands out.
template <class Record>
struct Element {
  Record record;
};

inline constexpr char kList[] = "Ljava/util/List;";
inline constexpr char kArrayList[] = "Ljava/util/ArrayList;";

/// The records of a Java list that is declared with the given signature.
template <class Record, const char* Signature = kList>
struct List : std::vector<Record> {};

}  // namespace tav::bean

template <class Record>
struct jni::Type<tav::bean::Element<Record>> {
  static std::string signature() { return "Ljava/lang/Object;"; }
  static jvalue toJava(JNIEnv* env, const tav::bean::Element<Record>& element) {
    return Type<Record>::toJava(env, element.record);
  }
  static tav::bean::Element<Record> fromJava(JNIEnv* env, jvalue java) {
    return {tav::bean::read<Record>(env, java.l)};
  }
};

template <class Record, const char* Signature>
struct jni::Type<tav::bean::List<Record, Signature>> {
  using List = tav::bean::List<Record, Signature>;
  using Element = tav::bean::Element<Record>;

  static std::string signature() { return Signature; }

  /// An empty list crosses as null.
  static jvalue toJava(JNIEnv* env, const List& records) {
    jobject list = records.empty() ? nullptr : construct(env, "java/util/ArrayList");
    for (const Record& record : records) call<bool>(env, list, "add", Element{record});
    return {.l = list};
  }

  static List fromJava(JNIEnv* env, jvalue java) {
    List records;
    const int size = call<int32_t>(env, java.l, "size");
    for (int index = 0; index < size; ++index) records.push_back(call<Element>(env, java.l, "get", index).record);
    return records;
  }
};
