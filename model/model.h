// The urn model a lesson is about: which question is asked, the box of N
// numbered balls with R red ones, how many are drawn and whether a drawn ball
// goes back. A plain value: the model dialog makes one, the lesson holds one,
// every experiment, view and printout reads one.
#pragma once

#include <optional>
#include <string>

constexpr int MaxBalls = 10000;    // balls in the box
constexpr int MaxDrawCount = 2000; // balls drawn in one experiment of model 1

// The question a model asks. The model's code and lesson files name it by
// its number: RedAmongDrawn is 1, UntilFirstRed 2, UntilAllRed 3.
enum class ModelKind {
    None,          // no model chosen yet
    RedAmongDrawn, // how many red balls among DrawCount drawn
    UntilFirstRed, // draws until the first red ball
    UntilAllRed,   // draws until every red ball has been drawn
};

// The kind's number: 1..3, and 0 for None.
int ModelNumber(ModelKind kind);
// The kind a number names; nothing for a number that names no model.
std::optional<ModelKind> ModelKindFromNumber(long long number);
// Only RedAmongDrawn draws a number of balls given beforehand, and its
// outcome counts red balls; the others count draws.
bool HasDrawCount(ModelKind kind);

struct Model {
    ModelKind Kind = ModelKind::None;
    int BallCount = 0;  // N: the balls are numbered 1..N
    int RedCount = 0;   // R: the red balls are numbers 1..R
    int DrawCount = 0;  // n, model 1 only
    bool NoReplacement = false;
    // The model's short code, its numbers as they were typed: "Zorvel1(20,6,8,nej)".
    std::string Code;

    bool Chosen() const { return Kind != ModelKind::None; }
    // Whether every experiment comes to an end: a box of 1..10000 balls with
    // 1..N red ones and, for model 1, 1..2000 drawn that the box can give.
    bool Runnable() const;

    friend bool operator==(const Model& a, const Model& b);
    friend bool operator!=(const Model& a, const Model& b) { return !(a == b); }
};

// The start of a model's code, "Zorvel1(" for RedAmongDrawn.
std::string ModelCodePrefix(ModelKind kind);

// The outcomes an experiment of a model can give: from Lowest to Highest, or
// without end when there is no Highest (models 2 and 3 with replacement).
struct OutcomeRange {
    long long Lowest = 0;
    std::optional<long long> Highest;
};
OutcomeRange PossibleOutcomes(const Model& model);
