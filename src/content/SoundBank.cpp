/*
 * Turns the bank's JSON into clips, gains, notes and mix settings, and keeps one result per
 * resources root. Current calls Load the first time a root is asked for; Load reads the text and
 * passes it to Parse, which takes each value through a checking helper. A bad value throws an
 * error with its path in the JSON. Load catches it, logs it and returns a default bank, so callers
 * get a bank either way.
 */
#include "content/SoundBank.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/audio/OggClip.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"

namespace content {

namespace {

using nlohmann::json;

// Indexed by the enumerator's value, so the order must be that of GameSound. The same strings are
// the keys under "effects" in the bank and the names of the clips. An enumerator added without a
// name here still compiles but leaves a null pointer at the end.
constexpr std::array<const char*, kGameSoundCount> kNames{
    "Pickup",     "CoinsArrive", "Purchase", "PurchaseRefused", "LevelUpClaim",
    "RewardPaid", "FlyingBonus", "Tap",      "PopupOpen"};

// A member of `object`, or an error naming where it should be.
const json& Member(const json& object, const std::string& where, const char* key) {
  // Without this check a list or a number would be reported as lacking the key, since find on a
  // non-object gives end().
  if (!object.is_object()) throw std::runtime_error(where + " is not an object");
  const auto found = object.find(key);
  if (found == object.end()) throw std::runtime_error(where + "." + key + " is missing");
  // The reference points into the parsed document, so it is good only as long as that document.
  return *found;
}

// Both limits are allowed, and whole numbers pass too. The range is checked as a double, before
// the value is narrowed to float.
float Number(const json& object, const std::string& where, const char* key, float low, float high) {
  const json& value = Member(object, where, key);
  if (!value.is_number() || value.get<double>() < low || value.get<double>() > high) {
    throw std::runtime_error(where + "." + key + " is " + value.dump() + ", not a number from " +
                             json(low).dump() + " to " + json(high).dump());
  }
  return value.get<float>();
}

// Takes only numbers written as integers: 2 passes, 2.0 is refused.
int Whole(const json& object, const std::string& where, const char* key, int low, int high) {
  const json& value = Member(object, where, key);
  if (!value.is_number_integer() || value.get<int>() < low || value.get<int>() > high) {
    throw std::runtime_error(where + "." + key + " is " + value.dump() +
                             ", not a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high));
  }
  return value.get<int>();
}

// The clip's length is worked out from the bank's frame count, not measured from the audio: frames
// of twice kSampleRate make 2 seconds. The file name may not hold a '/'.
platform::AudioClipRef Clip(const json& entry, const std::string& where, const std::string& name,
                            const std::filesystem::path& folder) {
  const json& file = Member(entry, where, "file");
  if (!file.is_string() || file.get<std::string>().empty() ||
      file.get<std::string>().find('/') != std::string::npos) {
    throw std::runtime_error(where + ".file is " + file.dump() + ", not a file name");
  }
  const int frames = Whole(entry, where, "frames", 1, 1 << 30);
  const int channels = Whole(entry, where, "channels", 1, 2);
  return platform::OggClip(name, folder / file.get<std::string>(),
                           static_cast<float>(frames) / platform::AudioClip::kSampleRate, channels);
}

// Catches every std::exception from reading and parsing, so a missing file and a faulty entry end
// the same way: one logged error and a bank without clips, which PlayGameSound passes over in
// silence.
SoundBank Load() {
  const std::filesystem::path folder = platform::Resources::root() / "Sounds";
  const std::filesystem::path file = folder / "bank.json";
  try {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("the file cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return SoundBank::Parse(text.str(), folder);
  } catch (const std::exception& e) {
    platform::Log::Error("Sound bank " + file.string() + ": " + e.what() +
                         "; the game plays no sound");
    return {};
  }
}

}  // namespace

std::string GameSoundName(GameSound sound) {
  return kNames[static_cast<std::size_t>(sound)];
}

SoundBank SoundBank::Parse(const std::string& text, const std::filesystem::path& folder) {
  json bank;
  try {
    bank = json::parse(text);
  } catch (const json::parse_error& e) {
    // The JSON library's errors are not std::runtime_error, so this one is converted to keep
    // Parse's promise to its callers.
    throw std::runtime_error(std::string("not JSON: ") + e.what());
  }
  SoundBank out;
  // Checked before the clips are made, because Clip divides frame counts by kSampleRate; a bank at
  // another rate would give wrong lengths.
  if (Whole(bank, "bank", "rate", 1, 1 << 20) != platform::AudioClip::kSampleRate) {
    throw std::runtime_error("bank.rate is not " +
                             std::to_string(platform::AudioClip::kSampleRate));
  }
  const json& mix = Member(bank, "bank", "mix");
  SoundMix& m = out.mix_;
  m.crossfadeSeconds = Number(mix, "mix", "crossfadeSeconds", 0, 30);
  m.popupGain = Number(mix, "mix", "popupGain", 0, 1);
  m.duckGain = Number(mix, "mix", "duckGain", 0, 1);
  m.duckAttackSeconds = Number(mix, "mix", "duckAttackSeconds", 0, 10);
  m.duckReleaseSeconds = Number(mix, "mix", "duckReleaseSeconds", 0, 10);
  m.pickupMinGapSeconds = Number(mix, "mix", "pickupMinGapSeconds", 0, 10);
  m.mergedGainStep = Number(mix, "mix", "mergedGainStep", 0, 1);
  // The lower limit of 1 keeps the cap from making a merged pickup quieter than a single one.
  m.mergedGainMost = Number(mix, "mix", "mergedGainMost", 1, 4);
  m.panWidth = Number(mix, "mix", "panWidth", 0, 1);
  out.pickupNote_ = Whole(bank, "bank", "pickupNote", 0, 127);

  const json& music = Member(bank, "bank", "music");
  // Worlds count from 1 and the array from 0, so World_1 is at index 0; Music() makes the same
  // shift.
  for (int world = 1; world <= 4; ++world) {
    const std::string name = WorldIdName(static_cast<WorldId>(world));
    const std::string where = "music." + name;
    const json& entry = Member(music, "music", name.c_str());
    WorldMusic& piece = out.music_[static_cast<std::size_t>(world - 1)];
    piece.clip = Clip(entry, where, "Music_" + name, folder);
    piece.gain = Number(entry, where, "gain", 0, 1);
    piece.transpose = Whole(entry, where, "transpose", -12, 12);
    const json& notes = Member(entry, where, "pickupNotes");
    // An empty list is refused, so a parsed bank has at least one note per world. Only a default
    // bank reaches PickupPitch with none.
    if (!notes.is_array() || notes.empty()) {
      throw std::runtime_error(where + ".pickupNotes is not a list of notes");
    }
    for (const json& note : notes) {
      if (!note.is_number_integer() || note.get<int>() < 0 || note.get<int>() > 127) {
        throw std::runtime_error(where + ".pickupNotes holds " + note.dump() + ", not a MIDI note");
      }
      piece.pickupNotes.push_back(note.get<int>());
    }
  }
  const json& effects = Member(bank, "bank", "effects");
  // Goes by the enumerators, not by the JSON: a sound without an entry fails the whole bank, while
  // an extra entry is ignored.
  for (std::size_t i = 0; i < kGameSoundCount; ++i) {
    const std::string where = std::string("effects.") + kNames[i];
    const json& entry = Member(effects, "effects", kNames[i]);
    EffectSound& effect = out.effects_[i];
    effect.clip = Clip(entry, where, kNames[i], folder);
    effect.gain = Number(entry, where, "gain", 0, 1);
    const json& pitched = Member(entry, where, "pitched");
    if (!pitched.is_boolean()) throw std::runtime_error(where + ".pitched is not true or false");
    effect.pitched = pitched.get<bool>();
  }
  return out;
}

const SoundBank& SoundBank::Current() {
  // Tests and the game each keep to one root; the bank is read once for it.
  static std::map<std::filesystem::path, std::unique_ptr<const SoundBank>> banks;
  auto& bank = banks[platform::Resources::root()];
  // A bank that failed to load is stored too, so it is not read again and its error is not logged
  // at each sound. Banks are never removed, which keeps returned references valid.
  if (!bank) bank = std::make_unique<const SoundBank>(Load());
  return *bank;
}

const WorldMusic& SoundBank::Music(WorldId world) const {
  const int n = static_cast<int>(world);
  // Not only None but any value outside 1 to 4 falls back to World_1.
  return music_[static_cast<std::size_t>(n >= 1 && n <= 4 ? n - 1 : 0)];
}

// There is no range check: `sound` must be one of the enumerators.
const EffectSound& SoundBank::Effect(GameSound sound) const {
  return effects_[static_cast<std::size_t>(sound)];
}

const platform::AudioClipRef& SoundClip(GameSound sound) {
  return SoundBank::Current().Effect(sound).clip;
}

}  // namespace content
