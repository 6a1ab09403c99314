#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "playtest/driver.h"

namespace playtest {

// A command takes its arguments from the rest of its line.
using CommandTable = std::map<std::string, std::function<void(Driver&, Words&)>>;

// Each family of commands has a file of its own, and a line in script.cpp.
void AddBasicCommands(CommandTable& commands);
void AddDevelopmentCommands(CommandTable& commands);
void AddLevelCommands(CommandTable& commands);
void AddMiniGameCommands(CommandTable& commands);

// Runs one command a line. Whatever goes wrong is thrown as a Failure that names the line and ends with a dump.
void RunScript(Driver& driver, const std::string& script, const std::string& name = "script");

// Throws a Failure when the file cannot be read.
std::string ReadScript(const std::filesystem::path& file);

}  // namespace playtest
