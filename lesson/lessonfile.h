// A lesson saved as a file: indented UTF-8 JSON that a person can read,
// opening with the format's name and version,
//   {"format": "zorvel-lesson", "version": 1, "heading": ..., "model": {...},
//    "series": {...}, "generator": ..., "view": {...}}
// Reading trusts nothing in the text: whatever it gives back, a lesson can
// open and every window can show.
#pragma once

#include <optional>
#include <string>

#include "lesson/lesson.h"

constexpr const char* LessonFileFormat = "zorvel-lesson";
constexpr int LessonFileVersion = 1; // the newest version this program reads and the one it writes

// The text of a lesson file. Reading it back gives the same content, and
// writing that gives the same text.
std::string WriteLessonFile(const LessonContent& content);

// What reading a lesson file came to: the content, or what is wrong with the
// text, as a Danish sentence (the caller names the file).
struct LessonFileReading {
    std::optional<LessonContent> Content;
    std::string Problem; // empty when Content is set
};

// Unknown fields are passed over; a missing or mistyped field, a newer
// version, a model the model dialog would refuse and an outcome the model
// cannot give are not.
LessonFileReading ReadLessonFile(const std::string& text);

// The message when a lesson cannot be opened: the file as the user knows it
// (`shownName`) and the problem of reading it.
std::string OpenRefusal(const std::string& shownName, const std::string& problem);
