/*
 * Writes the window's inputs as lines of JSON, a header first and then one object per input, and
 * reads them back with their values checked. The helpers throw a Problem that tells only what is
 * wrong; ReadInputRecording adds the file and line and throws it on as a RecordingError.
 * HeaderLine and ReadHeader must agree on their fields, and so must InputLine and ReadInput. Frame
 * numbers may repeat but not go back, and nothing may follow a quit.
 */
#include "platform/device/InputRecording.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;
using Kind = DeviceInput::Kind;

constexpr const char* kMarker = "citysweep";
// Pointer numbers run from 0 to 31 in a file.
constexpr int kMostPointers = 32;
// A window as large as a display can be: 8K either way up, no larger.
constexpr int kLargestSide = 8192;
constexpr std::int64_t kLargestArea = 8192LL * 4320;
// Past 190 days at 60 frames a second, a frame number is a damaged one: a
// replay would run with no end in sight.
constexpr std::uint64_t kLatest = 1'000'000'000;

// The name of each kind in the file.
constexpr std::array<std::pair<Kind, const char*>, 11> kKindNames{{
    {Kind::Press, "press"},
    {Kind::Move, "move"},
    {Kind::Release, "release"},
    {Kind::Point, "point"},
    {Kind::Button, "button"},
    {Kind::Back, "back"},
    {Kind::Leave, "leave"},
    {Kind::Pause, "pause"},
    {Kind::Resume, "resume"},
    {Kind::Resize, "size"},
    {Kind::Quit, "quit"},
}};
// Kept out of the table above because it is no device input: such a line only moves the
// recording's frame count on.
constexpr const char* kReached = "reached";

// A kind without a table entry would be written as "?", which ReadKind refuses, so a new kind
// needs its entry before it can be recorded.
const char* KindName(Kind kind) {
  for (const auto& [k, name] : kKindNames) {
    if (k == kind) return name;
  }
  return "?";
}

// Reader and writer both ask this, so "x" and "y" are written for the same kinds that need them on
// reading.
bool HasPoint(Kind kind) {
  return kind == Kind::Press || kind == Kind::Move || kind == Kind::Release ||
         kind == Kind::Point || kind == Kind::Button;
}

// What is wrong with one line; the reader adds the file and line.
struct Problem {
  std::string what;
};

// The result refers into `object` and is good only while that lives.
const json& Field(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw Problem{std::string("no \"") + name + "\""};
  return *found;
}

// A whole number from `min` to `max`; none of the file's numbers is negative.
template <typename T>
T Whole(const json& object, const char* name, std::uint64_t min, std::uint64_t max) {
  const json& value = Field(object, name);
  // A number written as 3.0 fails here too, since the parser keeps it as floating point.
  if (!value.is_number_integer()) {
    throw Problem{std::string("\"") + name + "\" is not a whole number: " + value.dump()};
  }
  // The parser keeps a number without a minus sign as unsigned, so a negative one is refused
  // before get could wrap it to a huge value.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() < min ||
      value.get<std::uint64_t>() > max) {
    throw Problem{std::string("\"") + name + "\" is out of range: " + value.dump() + " (" +
                  std::to_string(min) + " to " + std::to_string(max) + ")"};
  }
  // The cast keeps the value only because `max` fits T; a new caller must choose it so.
  return static_cast<T>(value.get<std::uint64_t>());
}

// Each side alone may reach 8192, so the product decides: 8192x4320 and 4320x8192 pass, 8192x8192
// does not.
void CheckArea(int width, int height) {
  if (static_cast<std::int64_t>(width) * height > kLargestArea) {
    throw Problem{"a window of " + std::to_string(width) + "x" + std::to_string(height) +
                  " is larger than a display can be"};
  }
}

double Number(const json& object, const char* name) {
  const json& value = Field(object, name);
  if (!value.is_number() || !std::isfinite(value.get<double>())) {
    throw Problem{std::string("\"") + name + "\" is not a number: " + value.dump()};
  }
  return value.get<double>();
}

bool Flag(const json& object, const char* name) {
  const json& value = Field(object, name);
  if (!value.is_boolean()) {
    throw Problem{std::string("\"") + name + "\" is not true or false: " + value.dump()};
  }
  return value.get<bool>();
}

std::string Text(const json& value, const char* name) {
  if (!value.is_string()) {
    throw Problem{std::string("\"") + name + "\" is not a text: " + value.dump()};
  }
  return value.get<std::string>();
}

json ParseObject(const std::string& line) {
  json value;
  try {
    value = json::parse(line);
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 31: ...": the part
    // after the tag, the column alone, as the line is the file's line.
    if (const auto tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
    if (const auto at = what.find("line 1, "); at != std::string::npos) what.erase(at, 8);
    throw Problem{"not JSON: " + what};
  }
  if (!value.is_object()) throw Problem{"not a JSON object"};
  return value;
}

RecordingHeader ReadHeader(const json& line) {
  // The marker comes first, so that some other JSON file is told apart plainly and not by a
  // missing field. Indexing a const object needs the key to exist, hence contains before it.
  if (!line.contains("recording") || line["recording"] != kMarker) {
    throw Problem{"not a citysweep recording (the first line needs \"recording\": \"citysweep\")"};
  }
  RecordingHeader header;
  // The number is only read and kept; nothing here compares it with a known format.
  header.format = Whole<int>(line, "format", 0, std::numeric_limits<std::int32_t>::max());
  header.seed = Whole<std::uint64_t>(line, "seed", 0, std::numeric_limits<std::uint64_t>::max());
  const std::string start = Text(Field(line, "start"), "start");
  const auto parsed = DateTime::Parse(start);
  if (!parsed) throw Problem{"\"start\" is not \"yyyy-MM-dd HH:mm:ss\": " + start};
  header.start = *parsed;
  const json& window = Field(line, "window");
  if (!window.is_object()) throw Problem{"\"window\" is not an object"};
  header.width = Whole<int>(window, "width", 1, kLargestSide);
  header.height = Whole<int>(window, "height", 1, kLargestSide);
  CheckArea(header.width, header.height);
  const double step = Number(line, "step");
  if (step <= 0.0 || step > 10.0)
    throw Problem{"\"step\" is not a frame time: " + std::to_string(step)};
  header.step = static_cast<float>(step);
  const json& tables = Field(line, "tables");
  if (!tables.is_object()) throw Problem{"\"tables\" is not an object"};
  for (const auto& [name, hash] : tables.items()) {
    header.tables[name] = Text(hash, "tables");
  }
  header.adKeyValid = Flag(line, "adKeyValid");
  const json& save = Field(line, "save");
  // The field must be there even without a save. When it is null, `header.save` stays unset and
  // "saveHash" is not asked for.
  if (!save.is_null()) {
    const std::string file = Text(save, "save");
    // Only a file beside the recording: a recording names no other place to read.
    if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") {
      throw Problem{"\"save\" is not a file name beside the recording: " + file};
    }
    header.save = file;
    header.saveHash = Text(Field(line, "saveHash"), "saveHash");
  }
  header.fromFrame = Whole<std::int64_t>(line, "fromFrame", 0, kLatest);
  return header;
}

Kind ReadKind(const std::string& name) {
  for (const auto& [kind, known] : kKindNames) {
    if (name == known) return kind;
  }
  throw Problem{"unknown input \"" + name + "\""};
}

DeviceInput ReadInput(const json& line, Kind kind) {
  DeviceInput input{.kind = kind};
  // A button's number travels in `pointer` but is named "button" in the file, with its own range
  // of 0 to 2.
  if (kind == Kind::Button) {
    input.pointer = Whole<int>(line, "button", 0, 2);
  } else if (HasPoint(kind)) {
    input.pointer = Whole<int>(line, "pointer", 0, kMostPointers - 1);
  }
  if (HasPoint(kind)) {
    input.at = {static_cast<float>(Number(line, "x")), static_cast<float>(Number(line, "y"))};
  }
  if (kind == Kind::Button || kind == Kind::Back) input.down = Flag(line, "down");
  if (kind == Kind::Resize) {
    input.width = Whole<int>(line, "width", 1, kLargestSide);
    input.height = Whole<int>(line, "height", 1, kLargestSide);
    CheckArea(input.width, input.height);
  }
  return input;
}

json InputLine(const RecordedInput& recorded) {
  const DeviceInput& input = recorded.input;
  json line{{"frame", recorded.frame}, {"input", KindName(input.kind)}};
  if (input.kind == Kind::Button) {
    line["button"] = input.pointer;
  } else if (HasPoint(input.kind)) {
    line["pointer"] = input.pointer;
  }
  if (HasPoint(input.kind)) {
    // A finite float widens to double exactly and is narrowed again on reading, so the point comes
    // back unchanged.
    line["x"] = input.at.x;
    line["y"] = input.at.y;
  }
  if (input.kind == Kind::Button || input.kind == Kind::Back) line["down"] = input.down;
  if (input.kind == Kind::Resize) {
    line["width"] = input.width;
    line["height"] = input.height;
  }
  return line;
}

json HeaderLine(const RecordingHeader& header) {
  // Made an object outright: without tables a plain json value would be written as null, which
  // ReadHeader refuses.
  json tables = json::object();
  for (const auto& [name, hash] : header.tables) tables[name] = hash;
  json line{{"recording", kMarker},
            {"format", header.format},
            {"seed", header.seed},
            {"start", header.start.Format()},
            {"window", {{"width", header.width}, {"height", header.height}}},
            {"step", header.step},
            {"tables", tables},
            {"adKeyValid", header.adKeyValid},
            {"save", nullptr},
            {"fromFrame", header.fromFrame}};
  if (header.save) {
    line["save"] = *header.save;
    line["saveHash"] = header.saveHash;
  }
  return line;
}

}  // namespace

InputRecording ReadInputRecording(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw RecordingError(file.string() + ": cannot be opened");
  InputRecording recording;
  std::string text;
  long long number = 0;
  bool ended = false;
  // Captures `number` by reference, so the message names the line being read when it is called.
  const auto problem = [&](const std::string& what) {
    return RecordingError(file.string() + ":" + std::to_string(number) + ": " + what);
  };
  try {
    while (std::getline(in, text)) {
      ++number;
      // A last line without its line end is one a crash or a kill cut short.
      if (number > 1 && in.eof()) {
        // An object cut short lacks its closing brace and cannot parse, so reading ends there and
        // keeps the inputs before it. A last line that does parse is read below like the others.
        // The header is left out of this: without it there is nothing to replay.
        try {
          ParseObject(text);
        } catch (const Problem&) {
          recording.cutShort = number;
          break;
        }
      }
      if (number == 1) {
        recording.header = ReadHeader(ParseObject(text));
        continue;
      }
      if (text.empty()) throw Problem{"empty line"};
      if (ended) throw Problem{"a line after the window was closed (\"quit\")"};
      const json line = ParseObject(text);
      const auto frame = Whole<std::int64_t>(line, "frame", 0, kLatest);
      // Several inputs may share a frame: 120, 120, 121 is fine, and a 119 after them is refused.
      if (frame < recording.frames) {
        throw Problem{"frame " + std::to_string(frame) + " comes after frame " +
                      std::to_string(recording.frames)};
      }
      recording.frames = frame;
      const std::string kind = Text(Field(line, "input"), "input");
      // Must come before ReadKind, which does not know this name. The frame has been taken over by
      // now, so the recording lasts until it even with no input there.
      if (kind == kReached) continue;
      recording.inputs.push_back({frame, ReadInput(line, ReadKind(kind))});
      ended = recording.inputs.back().input.kind == Kind::Quit;
    }
  } catch (const Problem& p) {
    throw problem(p.what);
  }
  // The loop ends alike at the file's end and on a failed read; only the latter sets bad.
  if (in.bad()) throw problem("cannot be read");
  if (number == 0) throw RecordingError(file.string() + ": empty, no header line");
  return recording;
}

// Replaces a file already there and writes the header at once. `out_` opens through `file_`, as
// the parameter has been moved from, so `file_` must stay declared before `out_`.
InputRecordingWriter::InputRecordingWriter(std::filesystem::path file,
                                           const RecordingHeader& header)
    : file_(std::move(file)), out_(file_, std::ios::trunc) {
  if (!out_) throw std::runtime_error("cannot write the recording " + file_.string());
  WriteLine(HeaderLine(header).dump());
}

// The order is not checked here: inputs must come by rising or equal frame, with nothing after a
// quit, or the reader refuses the file.
void InputRecordingWriter::Add(const RecordedInput& input) {
  WriteLine(InputLine(input).dump());
}

void InputRecordingWriter::Reached(std::int64_t frames) {
  WriteLine(json{{"frame", frames}, {"input", kReached}}.dump());
}

// Each `line` must be free of line breaks, since the reader takes one object per line; dump
// without an indent gives that, escaping those inside texts.
void InputRecordingWriter::WriteLine(const std::string& line) {
  out_ << line << '\n';
  // Flushed line by line, so that a crash of the game costs at most the line being written. It
  // also brings a failed write, such as on a full disk, to the check below instead of leaving it
  // in the buffer.
  out_.flush();
  if (!out_) throw std::runtime_error("cannot write the recording " + file_.string());
}

}  // namespace platform
