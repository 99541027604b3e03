// The help contexts of the windows: F1 opens the help document at the
// section of the window that has the focus. Context n is the anchor
// "kontekst-n" of the document; 0 is its first topic.
#pragma once

constexpr int HelpFirstTopic = 0;
constexpr int HelpStatistics = 10;  // "Statistik"
constexpr int HelpTheory = 11;      // "Teori"
constexpr int HelpAtMostAtLeast = 12; // "Mindst x / Højst x"
constexpr int HelpInterval = 13;    // "Usikkerhedsinterval"
constexpr int HelpCoverage = 14;    // "Dækning af 95 %-intervaller"
