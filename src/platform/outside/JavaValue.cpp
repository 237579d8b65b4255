/*
 * Writes the types of Java call values as text; JavaSignature names each argument through
 * JavaTypeName, so both spell a type alike.
 */
#include "platform/outside/JavaValue.h"

namespace platform {

std::string JavaTypeName(const JavaValue& value) {
  // std::visit needs a call for each alternative of JavaValue, including the empty one, which
  // stands for void.
  struct Name {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool) const { return "boolean"; }
    std::string operator()(int) const { return "int"; }
    std::string operator()(std::int64_t) const { return "long"; }
    std::string operator()(const std::string&) const { return "java.lang.String"; }
    std::string operator()(const std::vector<std::int64_t>&) const { return "long[]"; }
    std::string operator()(const std::vector<int>&) const { return "int[]"; }
    // The id decides: an object with id 0 gives "null" even if it has a class name.
    std::string operator()(const JavaObject& object) const {
      return object ? object.className : "null";
    }
  };
  return std::visit(Name{}, value);
}

// With no arguments the result is "name()".
std::string JavaSignature(const std::string& name, const std::vector<JavaValue>& args) {
  std::string signature = name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) signature += ", ";
    signature += JavaTypeName(args[i]);
  }
  return signature + ")";
}

}  // namespace platform
