/*
 * Runs a script line by line, looking up the first word of a line in a table of commands and
 * handing the rest to that command. An error stops the script and is rethrown with the script's
 * name, line number and text.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace playtest {
namespace {

CommandTable AllCommands() {
  CommandTable commands;
  AddBasicCommands(commands);
  AddDevelopmentCommands(commands);
  AddLevelCommands(commands);
  AddMiniGameCommands(commands);
  return commands;
}

void RunLine(Driver& driver, Words words) {
  // Built once, when the first line runs, and shared by later scripts.
  static const CommandTable kCommands = AllCommands();
  if (words.AtEnd()) return;
  const std::string name = words.Take();
  if (!kCommands.contains(name)) throw Failure(fmt::format("there is no command '{}'", name));
  kCommands.at(name)(driver, words);
  // Leftover words are an error, and checking for faults here pins one on the line that caused it.
  words.ExpectEnd();
  driver.ThrowIfFaulted();
}

}  // namespace

void RunScript(Driver& driver, const std::string& script, const std::string& name) {
  std::istringstream lines(script);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (driver.options.verbose) fmt::print("{}\n", line);
    try {
      RunLine(driver, line);
    } catch (const std::exception& error) {
      throw Failure(
          fmt::format("{}:{}: {}\n  {}\n{}", name, number, error.what(), line, driver.IsLaunched() ? Dump() : ""));
    }
  }
}

std::string ReadScript(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) throw Failure(fmt::format("cannot read {}", file.string()));
  return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace playtest
