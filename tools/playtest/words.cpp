/*
 * Splits a script line into words once, in the constructor, and then hands them out from the
 * front. Quoted words keep a mark, so text in quotes is not mistaken for a number or a keyword.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Takes the text up to the closing quote off the line.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    // A backslash makes the next character literal, except that n becomes a line break, so \" does
    // not end the text.
    const bool isEscaped = line[i] == '\\' && i + 1 < line.size();
    if (isEscaped) ++i;
    text += isEscaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw Failure("a quote is never closed");
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Requiring the end rejects "12px"; isfinite rejects "inf" and "nan", which from_chars reads as
  // numbers.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Words::Words(std::string_view line) {
  while (true) {
    // Without min, a line of only blanks would give npos, and removing more than the size is
    // undefined.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // A # starts a comment only where a word would start; within a word or quotes it is plain
    // text.
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') {
      words.push_back({TakeQuoted(line), true});
    } else {
      words.push_back({std::string(line.substr(0, line.find_first_of(kBlanks)))});
      line.remove_prefix(words.back().text.size());
    }
  }
}

std::string Words::Take() {
  if (AtEnd()) throw Failure("the line ends too early");
  std::string text = std::move(words.front().text);
  words.pop_front();
  return text;
}

double Words::TakeNumber() {
  const std::string word = Take();
  const auto number = ParseNumber(word);
  if (!number) throw Failure(fmt::format("expected a number, not '{}'", word));
  return *number;
}

bool Words::Accept(std::string_view keyword) {
  // On a mismatch the word stays in place, so a caller can try another keyword.
  if (AtEnd() || NextIsQuoted() || words.front().text != keyword) return false;
  words.pop_front();
  return true;
}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Failure(fmt::format("did not expect '{}'", words.front().text));
}

}  // namespace playtest
