#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A handle on a Java object; the null object has id 0.
struct JavaObject {
  std::uint64_t id = 0;
  std::string className;

  explicit operator bool() const { return id != 0; }
  bool operator==(const JavaObject& other) const { return id == other.id; }
};

// An argument or result of a Java call: nothing (void), boolean, int, long,
// string, long[], int[] or an object.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string,
                               std::vector<std::int64_t>, std::vector<int>, JavaObject>;

// The type as a Java signature writes it: "long", "int[]", "java.lang.String",
// an object's class.
std::string JavaTypeName(const JavaValue& value);
// "name(long, int)".
std::string JavaSignature(const std::string& name, const std::vector<JavaValue>& args);

// A failure inside Java (a missing class or method, an exception thrown),
// with Java's text: "java.lang.NoSuchMethodError: ...".
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
