/*
 * Holds the preferences in a map and passes snapshots of it to a SaveFile. The getters look up
 * through Find(), and the setters go through Set(), which marks the store changed when a value
 * really differs. Flush() submits the whole map if that mark is set. A store made without a folder
 * has no file, so its flushes write nothing and SaveNow() succeeds.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "platform/save_file.h"

namespace platform {
namespace {

// Converting a double beyond float's range is undefined, so 1e300 is first cut to the largest
// float. For double itself this turns infinities into the largest finite values.
template <typename T>
double WithinRangeOf(double value) {
  return std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder) { file = std::make_unique<SaveFile>(folder, values); }

Preferences::~Preferences() {
  // During unwinding the map may hold half of a change, so it is not submitted.
  if (std::uncaught_exceptions() == 0) Flush();
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  // A missing key and a value of another type both give null, and so the caller's fallback.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const double* value = Find<double>(key);
  return value ? static_cast<float>(WithinRangeOf<float>(*value)) : fallback;
}

double Preferences::GetDouble(std::string_view key, double fallback) const {
  const double* value = Find<double>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, double value) {
  // JSON holds only finite numbers.
  Set(key, std::isnan(value) ? 0.0 : WithinRangeOf<double>(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = values.find(key);
  // Writing the same value again causes no save. The variant compares types too, so replacing int
  // 1 with double 1.0 counts as a change.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

// Or-ing keeps an earlier change marked when this key does not exist.
void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  // Must be asked before clear(), when the map still shows whether there was anything to lose.
  changed |= !values.empty();
  values.clear();
}

void Preferences::Flush() {
  if (std::exchange(changed, false) && file) file->Submit(values);
}

bool Preferences::SaveNow() {
  Flush();
  // The file is asked even if Flush() had nothing new to submit.
  return !file || file->WritePending();
}

std::vector<std::string> Preferences::TakeMessages() {
  return file ? file->TakeMessages() : std::vector<std::string>();
}

}  // namespace platform
