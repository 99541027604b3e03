// A lesson saved as a file: indented UTF-8 JSON that a person can read,
// opening with the format's name and version,
//   {"format": "zorvel-lesson", "version": 1, "heading": ..., "model": {...},
//    "series": {...}, "generator": ..., "view": {...}, "theory": {...},
//    "coverage": {...}}
// Reading trusts nothing in the text: whatever it gives back, a lesson can
// open and every window can show.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "lesson/lesson.h"

constexpr const char* LessonFileFormat = "zorvel-lesson";
constexpr int LessonFileVersion = 1; // the newest version this program reads and the one it writes

// The largest lesson file read: the largest lesson written (2000 outcomes of
// up to 1000000, a heading of 32767 characters) takes less than a quarter.
constexpr std::size_t MaxLessonFileBytes = 1024 * 1024;
// How deep { } and [ ] may lie in each other: a lesson needs three (the file,
// a group, its list or event), the rest is room for fields a later version adds.
constexpr int MaxLessonFileNesting = 10;
// What a longer file is told.
constexpr const char* TooLargeForALesson = "Filen er for stor til at være en lektion fra Zorvel.";

// The text of a lesson file. Reading it back gives the same content, and
// writing that gives the same text.
std::string WriteLessonFile(const LessonContent& content);

// What reading a lesson file came to: the content, or what is wrong with the
// text, as a Danish sentence (the caller names the file).
struct LessonFileReading {
    std::optional<LessonContent> Content;
    std::string Problem; // empty when Content is set
};

// Unknown fields are passed over, and so is a series not on show; a missing
// or mistyped field, a newer version, a model the model dialog would refuse
// or whose code does not say its numbers, an outcome the model cannot give
// or above 1000000, a text nested too deep and one too large are not. The
// analysis windows' settings may be missing (an older file).
LessonFileReading ReadLessonFile(const std::string& text);

// The message when a lesson cannot be opened: the file as the user knows it
// (`shownName`) and the problem of reading it.
std::string OpenRefusal(const std::string& shownName, const std::string& problem);
