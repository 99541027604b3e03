// Reads the members of a zip archive (a workbook is one), for tests that look
// inside what the program wrote. Stored and deflated members, no zip64: what
// a small workbook holds.
#pragma once

#include <map>
#include <string>

// Every member by its name, unpacked; empty when the bytes are no archive
// this reads, or a member does not unpack to the size the archive gives.
std::map<std::string, std::string> ZipEntries(const std::string& archive);
