// The program's version, as the about box, the caption and --version show it.
#pragma once

constexpr const char* ProgramVersionText = "Version 270708";
constexpr const char* ProgramVersionNumber = "270708";
