// The two questions the statistics window answers about a series: what share
// of the experiments lies in a number range, and up to which value a given
// percentage of them reaches. Each answer is one line appended to the
// statistics table's lines.
#pragma once

#include <string>

#include "statistics/statmessage.h"
#include "statistics/stattable.h"

struct Model;
class Series;

// Key-press filter of the two query fields. Returns true when the key is
// Enter on a filled field, i.e. the query is to run now; the key is then
// dropped. Otherwise a key outside NumberKeys becomes '\0' (dropped) and a
// comma becomes a point.
bool StatQueryKeyPress(char& key, const std::string& fieldText);

// The number reader of the query fields: leading blanks, an optional sign,
// digits with an optional point and decimals, an optional exponent, and
// nothing after it. "." alone is 0; an empty text is no number. A number too
// large for a double reads as the largest one, a number too close to zero as
// the smallest positive one.
bool ReadQueryNumber(const std::string& text, double& value);

std::string RemoveBlanks(const std::string& s);
// Round(n * v), ties to even, n the model's balls drawn: a model-1 share as
// a count of balls.
int ShareToCount(const Model& model, double v);

// A range as typed: the limits, the pads that put its ".." under the table's,
// and whether it could be read.
struct RangeInput {
    bool Valid = false;
    double Lo = -1;
    double Hi = -1;
    int P1 = 0;
    int P2 = 0;
};

// Reads "v", "a..b", "a.." or "..b"; in model 1 a number below 1 is a share
// of the balls drawn. A valid range is clipped to the series' values.
RangeInput ParseRangeInput(const Model& model, const Series& series, const std::string& text);

// Appends the answer for the range typed in the range field to the table, or
// returns the message (caption "Fejl") and leaves the table as it was.
StatMessage RangeQuery(const Model& model, const Series& series, StatisticsTable& table, const std::string& text);
// The same for the percentage field: 45 and 0.45 both mean 45 %. The line
// names the per cent used: "45 % *" for both, "100 % *" for 1.
StatMessage PercentQuery(const Model& model, const Series& series, StatisticsTable& table, const std::string& text);
// A fraction as the per cent it stands for, without trailing zeros:
// 0.5 is "50", 0.455 is "45.5".
std::string PercentText(double fraction);
