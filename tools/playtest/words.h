#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

// A check that did not hold, or a script that makes no sense.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Empty unless the whole text is a number.
std::optional<double> ParseNumber(std::string_view text);

// One line of a script, read word by word. The readers throw a Failure when the word is missing or of the wrong kind.
class Words {
 public:
  Words(std::string_view line);
  Words(const char* line) : Words(std::string_view(line)) {}
  Words(const std::string& line) : Words(std::string_view(line)) {}

  bool AtEnd() const { return words.empty(); }
  bool NextIsQuoted() const { return !AtEnd() && words.front().isQuoted; }
  bool NextIsNumber() const { return !AtEnd() && !NextIsQuoted() && ParseNumber(words.front().text); }

  std::string Take();
  double TakeNumber();
  // Takes the next word only if it is this one.
  bool Accept(std::string_view keyword);
  void ExpectEnd() const;

 private:
  struct Word {
    std::string text;
    bool isQuoted = false;
  };

  std::deque<Word> words;
};

}  // namespace playtest
