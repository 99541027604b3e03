// The lesson's series set beside a simulated one of the same size: the rows
// count both series in the shown series' classes, against the expected count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "theory/distribution.h"
#include "theory/fit.h"
#include "theory/theorycomparison.h"
#include "theory/theorytext.h"

namespace {

Model Red8of20()
{
    Model m;
    m.Kind = ModelKind::RedAmongDrawn;
    m.BallCount = 20;
    m.RedCount = 6;
    m.DrawCount = 8;
    m.NoReplacement = false;
    m.Code = "Zorvel1(20,6,8,ja)";
    return m;
}

const std::vector<int> ClassSeries = {2, 3, 1, 4, 2, 2, 3, 1, 2, 3, 0, 2, 3, 4, 1,
                                      2, 2, 3, 3, 1, 2, 4, 2, 1, 3, 2, 5, 2, 1, 2};

struct Row {
    std::string label;
    int shown = 0;
    int simulated = 0;
    double expected = 0;
};

// The table's rows: a label ("2", "3-4", "under 1", "over 5") and three
// numbers.
std::vector<Row> Rows(const StringList& lines)
{
    std::vector<Row> rows;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        Row r;
        std::string rest;
        if (!(in >> r.label))
            continue;
        if (r.label == "under" || r.label == "over") {
            std::string value;
            in >> value;
            r.label += " " + value;
        }
        if (in >> r.shown >> r.simulated >> r.expected && !(in >> rest) &&
            r.label.find_first_not_of("0123456789- underov") == std::string::npos)
            rows.push_back(r);
    }
    return rows;
}

TEST(Comparison, CountsBothSeriesInTheShownSeriesClasses)
{
    const Model model = Red8of20();
    const TheoryReport shown = BuildTheoryReport(model, Series::FromOutcomes(ClassSeries, SeriesSource::Typed), true);
    std::vector<int> other(30, 2);
    other[0] = 0;
    other[1] = 6;
    const TheoryReport simulated = BuildTheoryReport(model, Series::FromOutcomes(other), true);
    const StringList lines = ComparisonLines(shown, simulated);

    // The classes of the class's series, 0 to 5, and the row over them,
    // where the simulated 6 is counted.
    const std::vector<Row> rows = Rows(lines);
    ASSERT_EQ(rows.size(), shown.Classes.size() + 1);
    EXPECT_EQ(rows.back().label, "over 5");
    EXPECT_EQ(rows.back().simulated, 1);
    int shownTotal = 0, simulatedTotal = 0;
    for (const Row& r : rows) {
        shownTotal += r.shown;
        simulatedTotal += r.simulated;
        if (r.label == "2") {
            EXPECT_EQ(r.shown, 12);
            EXPECT_EQ(r.simulated, 28);
            EXPECT_NEAR(r.expected, 30 * 28 * 0.09 * 0.117649, 0.005); // 30 P(X = 2), X ~ b(8, 0.3)
        }
    }
    EXPECT_EQ(shownTotal, 30);
    EXPECT_EQ(simulatedTotal, 30);
    EXPECT_NE(lines[3].find("Klassens"), std::string::npos);
    // The simulated series is far off the model; the class's is not.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    EXPECT_NE(text.find("Den simulerede serie: χ² = "), std::string::npos);
    EXPECT_NE(text.find(", nulhypotesen forkastes.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Klassens serie: χ² = "), std::string::npos);
}

// 200 draws with replacement: the batches find such a series by the normal
// approximation and make no test of it. The class's own results and the
// simulated series, drawn from the exact distribution, are tested.
TEST(Comparison, OnlyASeriesOfTheBatchesGoesUntestedByTheApproximation)
{
    Model model;
    model.Kind = ModelKind::RedAmongDrawn;
    model.BallCount = 1000;
    model.RedCount = 300;
    model.DrawCount = 200;
    model.Code = "Zorvel1(1000,300,200,ja)";
    Generator g(3);
    const Series drawn = DrawFromDistribution(ExactDistributionOf(model), 200, g);
    std::vector<int> outcomes;
    for (int i = 1; i <= drawn.Size(); ++i)
        outcomes.push_back(drawn.Outcome(i));
    const TheoryReport simulated = BuildTheoryReport(model, drawn, true);
    const struct {
        const char* name;
        SeriesSource source;
        const char* sentence;
    } cases[] = {{"typed", SeriesSource::Typed, "   Klassens serie: χ² = "},
                 {"drawn", SeriesSource::Drawn,
                  "   Serien: ingen test (trukket med en normalfordeling, se testen ovenfor)."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TheoryReport shown = BuildTheoryReport(model, Series::FromOutcomes(outcomes, c.source), true);
        ASSERT_TRUE(shown.Fit.Possible);
        EXPECT_EQ(shown.Approximated, c.source == SeriesSource::Drawn);
        const StringList lines = ComparisonLines(shown, simulated);
        const auto starts = [&](const std::string& head) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        };
        EXPECT_TRUE(starts(c.sentence));
        EXPECT_TRUE(starts("   Den simulerede serie: χ² = "));
        const StringList report = TheoryLines(shown);
        const bool tested = std::find(report.begin(), report.end(),
                                      "   Nulhypotese: udfaldene følger modellens sandsynligheder.") != report.end();
        EXPECT_EQ(tested, c.source == SeriesSource::Typed);
    }
}

std::vector<std::pair<int, int>> Frequencies(const Series& s)
{
    std::vector<std::pair<int, int>> f;
    for (int j = 1; j <= s.DistinctCount(); ++j)
        f.emplace_back(s.Value(j), s.Count(j));
    return f;
}

TEST(Comparison, ASimulatedSeriesFollowsTheExactDistributionAndNoOther)
{
    Model model = Red8of20();
    const ExactDistribution d = ExactDistributionOf(model);
    Generator own(7), same(7);
    const Series a = DrawFromDistribution(d, 2000, own);
    ASSERT_EQ(a.Size(), 2000);
    EXPECT_GE(a.Value(1), 0);
    EXPECT_LE(a.Value(a.DistinctCount()), 8);
    EXPECT_FALSE(a.Typed());
    // The same generator state draws the same series; the next draw another.
    EXPECT_EQ(DrawFromDistribution(d, 2000, same), a);
    EXPECT_NE(DrawFromDistribution(d, 2000, own), a);

    // Fits b(8, 0.3), and would not pass for b(8, 0.4).
    EXPECT_GT(ChiSquareTest(d, Frequencies(a), a.Size()).PValue, 1e-3);
    model.RedCount = 8;
    EXPECT_LT(ChiSquareTest(ExactDistributionOf(model), Frequencies(a), a.Size()).PValue, 1e-6);
}

TEST(Comparison, AHeavyBoxIsDrawnFromItsDistributionToo)
{
    // 2000 experiments of all 1000 red balls drawn with replacement would be
    // some 15 million draws; from the distribution it is 2000 uniforms.
    Model model;
    model.Kind = ModelKind::UntilAllRed;
    model.BallCount = 1000;
    model.RedCount = 1000;
    model.Code = "Zorvel3(1000,1000,ja)";
    const ExactDistribution d = ExactDistributionOf(model);
    Generator g(11);
    const Series s = DrawFromDistribution(d, 2000, g);
    ASSERT_EQ(s.Size(), 2000);
    EXPECT_GE(s.Value(1), d.First);
    EXPECT_LE(s.Value(s.DistinctCount()), d.Last());
    EXPECT_NEAR(s.Mean(), d.Mean, 5 * d.StandardDeviation / std::sqrt(2000.0));
}

} // namespace
