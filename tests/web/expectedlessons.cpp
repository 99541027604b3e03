// Writes the lessons of the web edition's differential test and what the core
// shows for each: a folder with, per case, the lesson file <name>.zorvel and
// <name>.json holding the lines of every view, the bar chart's display list
// and the spreadsheet exports. The page opens each file and must show the
// same, to the character and the pixel.
//
//   zorvel_web_expected <folder>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chartpages.h"
#include "coverage/coverage.h"
#include "coverage/coveragechart.h"
#include "coverage/coverageprint.h"
#include "coverage/coveragetext.h"
#include "displaylistcanvas.h"
#include "interval/intervaltext.h"
#include "lesson/export.h"
#include "lesson/lesson.h"
#include "lesson/lessonfile.h"
#include "model/modeltext.h"
#include "names.h"
#include "presentation/clipboard.h"
#include "presentation/chartfont.h"
#include "presentation/resultsview.h"
#include "presentation/textviews.h"
#include "shell/numtext.h"
#include "simulation/batch.h"
#include "simulation/trial.h"
#include "statistics/statchart.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"
#include "theory/distribution.h"
#include "theory/significance.h"
#include "theory/theorychart.h"
#include "theory/theoryreport.h"
#include "theory/theorytext.h"

using Json = nlohmann::ordered_json;

namespace {

// The text metrics the page's test sets through its measure hook.
constexpr int CharWidth = 8;
constexpr int TextHeight = 16;
// The results area the page's test draws the chart in.
constexpr int ChartWidth = 640;
constexpr int ChartHeight = 400;
// The printable area of an A4 sheet within 10 mm margins at 96 pixels an inch.
constexpr int SheetWidth = 718;
constexpr int SheetHeight = 1047;
// "Fortsæt" after opening: the page must draw these same experiments.
constexpr int ContinueCount = 100;
// The coverage window's random source as the page's test seeds it, and the
// width of its picture in a panel narrower than the least width.
constexpr uint32_t CoverageSeed = 20270103;
constexpr int CoveragePictureWidth = 760;
// The statistics window's chart room as the page's test fixes it.
constexpr int StatChartWidth = 600;
constexpr int StatChartHeight = 240;

Model MakeModel(ModelKind kind, const std::string& n, const std::string& r, const std::string& drawn,
                bool noReplacement)
{
    Model model;
    model.Kind = kind;
    model.BallCount = std::stoi(n);
    model.RedCount = std::stoi(r);
    model.DrawCount = drawn.empty() ? 0 : std::stoi(drawn);
    model.NoReplacement = noReplacement;
    model.Code = BuildModelCode(ModelCodePrefix(kind), kind, n, r, drawn, noReplacement);
    return model;
}

struct LessonCase {
    std::string Name;
    Model CurrentModel;
    std::string Heading;
    uint32_t Seed = 0;
    int Drawn = 0; // experiments drawn by a batch
    std::vector<int> Typed; // or the class's own outcomes
    LessonView View;
};

// The analysis windows' settings a file carries, if any.
struct AnalysisSettings {
    std::optional<TheorySettings> Theory;
    std::optional<CoverageSettings> Coverage;
};

std::string Base64(const std::string& bytes)
{
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8)
            | uint32_t(uint8_t(bytes[i + 2]));
        for (int s = 18; s >= 0; s -= 6)
            out += digits[(v >> s) & 63];
    }
    if (i + 1 == bytes.size()) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
        std::cerr << "zorvel_web_expected: " << path << " kan ikke skrives.\n";
        return false;
    }
    return true;
}

DisplayListCanvas FixedMetricsCanvas()
{
    return DisplayListCanvas([](const std::string& text, const CanvasFont&) { return CharWidth * Utf8Length(text); },
                             [](const std::string&, const CanvasFont&) { return TextHeight; });
}

Json ChartJson(const Lesson& lesson)
{
    DisplayListCanvas canvas = FixedMetricsCanvas();
    BarMarker marker;
    DrawBarChartPage(canvas, lesson, marker, ChartWidth, ChartHeight);
    return {{"width", ChartWidth},
            {"height", ChartHeight},
            {"operations", Json::parse(DisplayListJson(canvas.Operations()))}};
}

// The coverage window's printout of the run on the sheet, every page.
Json CoveragePrintJson(const Lesson& lesson, const CoverageRun& run)
{
    DisplayListCanvas canvas = FixedMetricsCanvas();
    RecordedPages pages(canvas, SheetWidth, SheetHeight);
    std::string notice;
    PrintCoverage(pages, canvas, lesson.Heading(), ModelDescriptionLines(lesson.CurrentModel()), run,
                  [&run, &notice](PrintDialogPages& chosen) {
                      notice = CoveragePrintNotice(run, chosen.MaxPage);
                      chosen.WholeDocument = true;
                      return true;
                  });
    Json sheets = Json::array();
    for (const std::vector<DisplayOp>& sheet : pages.Pages())
        sheets.push_back(Json::parse(DisplayListJson(sheet)));
    return {{"pageWidth", SheetWidth},
            {"pageHeight", SheetHeight},
            {"mapping",
             {{"scale", pages.Mapping.Scale},
              {"width", pages.Mapping.Width},
              {"height", pages.Mapping.Height},
              {"fontHeight", pages.Mapping.FontHeight}}},
            {"pages", sheets},
            {"notice", notice}};
}

// The coverage window opened after the file: the fields the file brought (or
// the defaults) settled for the model, and a set drawn from CoverageSeed.
Json CoverageJson(const Lesson& lesson, const std::optional<CoverageSettings>& kept)
{
    const Model& model = lesson.CurrentModel();
    const CoverageSettings settings = kept.value_or(CoverageSettings());
    std::optional<ExactDistribution> distribution;
    if (model.Runnable())
        distribution = ExactDistributionOf(model);
    const CoverageFieldTexts fields = CoverageFieldsForModel(
        {kept ? std::to_string(settings.Event.X) : std::string(), std::to_string(settings.Experiments),
         std::to_string(settings.Series)},
        distribution ? &*distribution : nullptr, kept.has_value());
    int32_t x = 0, experiments = 0, series = 0;
    ReadWholeNumber(fields.Limit, x);
    ReadWholeNumber(fields.Experiments, experiments);
    ReadWholeNumber(fields.Series, series);
    Generator generator(CoverageSeed);
    const CoverageRun run = RunCoverage(model, {settings.Event.Kind, x}, experiments, series, generator);
    DisplayListCanvas canvas = FixedMetricsCanvas();
    SetAnalysisChartFont(canvas, fsBold);
    const int height = run.Series.empty() ? 1 : CoverageChartHeight(canvas, static_cast<int>(run.Series.size()));
    DrawCoverageChart(canvas, run, {0, 0, CoveragePictureWidth, height});
    return {{"seed", CoverageSeed},
            {"fields",
             {{"atLeast", settings.Event.Kind == CoverageEventKind::AtLeast},
              {"limit", fields.Limit},
              {"experiments", fields.Experiments},
              {"series", fields.Series}}},
            {"copy", CopyLinesUnderHeading(lesson.Heading(), CoverageLines(run))},
            {"printout", CoveragePrintJson(lesson, run)},
            {"chart",
             {{"width", CoveragePictureWidth},
              {"height", height},
              {"operations", Json::parse(DisplayListJson(canvas.Operations()))}}}};
}

// "Teori" over the opened lesson at every level, with "højst" and "mindst"
// the model's median: the pane as the window shows it.
Json TheoryJson(const Lesson& lesson)
{
    const Model& model = lesson.CurrentModel();
    Json j = Json::array();
    if (!model.Runnable())
        return j;
    const int x = MedianOutcome(ExactDistributionOf(model));
    for (SignificanceLevel level :
         {SignificanceLevel::OnePercent, SignificanceLevel::FivePercent, SignificanceLevel::TenPercent})
        for (CoverageEventKind kind : {CoverageEventKind::AtMost, CoverageEventKind::AtLeast}) {
            const TheoryReport report = BuildTheoryReport(model, lesson.CurrentSeries(), lesson.HasSeries(),
                                                          TheoryChoices{CoverageEvent{kind, x}, level});
            j.push_back({{"level", LevelPercent(level)},
                         {"kind", kind == CoverageEventKind::AtMost ? "atMost" : "atLeast"},
                         {"x", x},
                         {"paneLines", TheoryMemoLines(JoinedBlocks(TheoryBlocks(report)))}});
        }
    return j;
}

// Teori's charts for the last of those choices (10 %, "mindst" the median),
// as wide as the least picture and each chart at its full height.
Json TheoryChartsJson(const Lesson& lesson)
{
    const Model& model = lesson.CurrentModel();
    const int x = MedianOutcome(ExactDistributionOf(model));
    const TheoryReport report
        = BuildTheoryReport(model, lesson.CurrentSeries(), lesson.HasSeries(),
                            TheoryChoices{CoverageEvent{CoverageEventKind::AtLeast, x}, SignificanceLevel::TenPercent});
    DisplayListCanvas canvas = FixedMetricsCanvas();
    SetAnalysisChartFont(canvas, fsBold);
    DrawTheoryCharts(canvas, report, 0, CoveragePictureWidth, TheoryChartHeight);
    return {{"width", CoveragePictureWidth},
            {"chartHeight", TheoryChartHeight},
            {"operations", Json::parse(DisplayListJson(canvas.Operations()))}};
}

// "Usikkerhedsinterval" for the series' experiments and the occurrences of
// its smallest outcome, typed and OK pressed: the output field and the copy,
// or the box OK brings.
Json IntervalJson(const Lesson& lesson)
{
    const std::vector<int> outcomes = lesson.CurrentSeries().Outcomes();
    const int least = *std::min_element(outcomes.begin(), outcomes.end());
    const int n = static_cast<int>(outcomes.size());
    const int x = static_cast<int>(std::count(outcomes.begin(), outcomes.end(), least));
    IntervalEntry entry;
    TrialsTextChanged(entry, std::to_string(n));
    HitsTextChanged(entry, std::to_string(x));
    const IntervalOkResult result = IntervalOk(entry);
    Json j = {{"trials", std::to_string(n)}, {"hits", std::to_string(x)}};
    if (result.Computed) {
        j["output"] = IntervalOutputText(entry);
        j["copy"] = IntervalCopyLines(entry, lesson.Heading());
    } else {
        j["message"] = {{"text", result.Message.Text}, {"caption", result.Message.Caption}};
    }
    return j;
}

// The statistics window draws its chart in bold 12-point "Courier New".
DisplayListCanvas StatChartCanvas()
{
    DisplayListCanvas canvas = FixedMetricsCanvas();
    canvas.Font.Name = "Courier New";
    canvas.Font.Size = 12;
    canvas.Font.Style = fsBold;
    return canvas;
}

// The box chart of "Statistik" in its fixed room: as drawn after the build,
// the marker at rest; then that drawing followed by what a left click on the
// median's line draws on it.
Json StatChartJson(const Lesson& lesson)
{
    const StatisticsTable table = BuildStatisticsTable(lesson.CurrentModel(), lesson.CurrentSeries());
    StatChartLayout chart = PrepareStatChart(StatChartWidth, StatChartHeight);
    DisplayListCanvas drawn = StatChartCanvas();
    RedrawStatChart(drawn, chart, table.Quantiles);
    const Json atRest = Json::parse(DisplayListJson(drawn.Operations()));
    // The ticks end with the lines of the 25, 50 and 75 % fractiles.
    const int medianX = chart.Ticks[chart.Ticks.size() - 2].X;
    DisplayListCanvas click = StatChartCanvas();
    StatMarkerMouseUp(click, chart, true, medianX);
    Json marked = atRest;
    for (const Json& op : Json::parse(DisplayListJson(click.Operations())))
        marked.push_back(op);
    return {{"width", StatChartWidth},
            {"height", StatChartHeight},
            {"operations", atRest},
            {"markerClickX", medianX},
            {"markedOperations", marked}};
}

// "Statistik" over the opened lesson's series: its pane, then the pane or the
// box after each query as the user types it (a comma is read as a point).
Json StatisticsJson(const Lesson& lesson)
{
    const Model& model = lesson.CurrentModel();
    const Series& series = lesson.CurrentSeries();
    StatisticsTable table = BuildStatisticsTable(model, series);
    Json j;
    j["paneLines"] = StatMemoLines(table.Lines);
    j["chart"] = StatChartJson(lesson);
    const std::vector<int> outcomes = series.Outcomes();
    const auto [least, most] = std::minmax_element(outcomes.begin(), outcomes.end());
    const struct {
        const char* field;
        std::string typed;
    } queries[] = {
        {"range", std::to_string(*least + 1)},
        {"range", std::to_string(*least) + ".." + std::to_string((*least + *most) / 2)},
        {"range", std::to_string(*most) + ".."},
        {"range", std::to_string(*most + 1) + ".." + std::to_string(*least)},
        {"percent", "45"},
        {"percent", "0,5"},
        {"percent", "1"},
        {"percent", "101"},
    };
    j["queries"] = Json::array();
    for (const auto& q : queries) {
        std::string text = q.typed;
        for (char& c : text)
            if (c == ',')
                c = '.';
        const StatMessage message = std::string(q.field) == "range" ? RangeQuery(model, series, table, text)
                                                                    : PercentQuery(model, series, table, text);
        Json row = {{"field", q.field}, {"typed", q.typed}};
        if (message.Text.empty())
            row["paneLines"] = StatMemoLines(table.Lines);
        else
            row["message"] = {{"text", message.Text}, {"caption", message.Caption}};
        j["queries"].push_back(row);
    }
    return j;
}

// What the core shows of the lesson, as the page must show it after opening.
Json Views(const Lesson& lesson)
{
    const Model& model = lesson.CurrentModel();
    const Series& series = lesson.CurrentSeries();
    Json j;
    j["hasSeries"] = lesson.HasSeries();
    j["description"] = ModelDescriptionLines(model);
    j["resultsList"] = ResultsListLines(model, series);
    j["overviewGrouped"] = OverviewLines(model, series, false);
    j["overviewDetailed"] = OverviewLines(model, series, true);
    j["barChart"] = ChartJson(lesson);
    if (lesson.HasSeries()) {
        DisplayListCanvas sheet = FixedMetricsCanvas();
        const PictureMapping mapping
            = DrawBarChartPrintout(sheet, lesson, SheetWidth, SheetHeight, ChartWidth, ChartHeight);
        j["chartPrintout"] = {{"pageWidth", SheetWidth},
                              {"pageHeight", SheetHeight},
                              {"windowWidth", ChartWidth},
                              {"windowHeight", ChartHeight},
                              {"mapping",
                               {{"scale", mapping.Scale},
                                {"width", mapping.Width},
                                {"height", mapping.Height},
                                {"fontHeight", mapping.FontHeight}}},
                              {"operations", Json::parse(DisplayListJson(sheet.Operations()))}};
    }
    j["csvSeries"] = Base64(WriteExport(model, series, ExportKind::Series));
    j["csvTable"] = Base64(WriteExport(model, series, ExportKind::FrequencyTable));
    return j;
}

bool WriteCase(const std::string& folder, const LessonCase& c, const AnalysisSettings& settings, Json& index)
{
    Lesson lesson{Generator(c.Seed)};
    lesson.ChooseModel(c.CurrentModel);
    lesson.SetHeading(c.Heading);
    NoProgressWindow progress;
    if (c.Drawn > 0)
        RunBatch(lesson, c.Drawn, progress);
    if (!c.Typed.empty())
        lesson.TypeSeries(c.Typed);
    LessonContent content = lesson.Content();
    content.View = c.View;
    content.Theory = settings.Theory;
    content.Coverage = settings.Coverage;
    const std::string file = c.Name + ".zorvel";
    if (!WriteFile(folder + "/" + file, WriteLessonFile(content)))
        return false;

    // What the page must show once it has opened the file: the opened lesson's.
    Lesson opened;
    opened.Open(*ReadLessonFile(WriteLessonFile(content)).Content);
    Json j;
    j["name"] = c.Name;
    j["file"] = file;
    j["openMessage"] = "";
    j["heading"] = c.Heading;
    j["view"] = {{"page", PageName(c.View.Page)},
                 {"detailedOverview", c.View.DetailedOverview},
                 {"chartShown", c.View.ChartShown}};
    j.update(Views(opened));
    // The results window's view and the command rows after "validModel".
    const ResultsView shown = ViewOfOpenedLesson(c.View.Page, c.View.DetailedOverview);
    j["openedView"] = {{"page", PageName(shown.Page)},
                       {"detailedOverview", shown.DetailedOverview},
                       {"chartShown", shown.ChartShown},
                       {"trialShown", shown.TrialShown},
                       {"resultsShown", shown.ResultsShown}};
    j["openedRows"] = Json::array();
    for (CommandRow row : RowsForOpenedLesson(opened.HasSeries() ? &opened.CurrentSeries() : nullptr, shown))
        j["openedRows"].push_back(RowName(row));
    // A trial run right after opening draws from the file's generator state.
    if (opened.CurrentModel().Chosen()) {
        Lesson trial;
        trial.Open(*ReadLessonFile(WriteLessonFile(content)).Content);
        trial.ShowTrial(RunTrial(trial.CurrentModel(), trial.RandomSource()));
        j["trial"] = {{"lines", TrialLines(trial.LastTrial(), ModelDescriptionLines(trial.CurrentModel()))}};
        if (TrialShowsBalls(trial.CurrentModel().Kind)) {
            DisplayListCanvas canvas = FixedMetricsCanvas();
            DrawTrialPage(canvas, trial, ChartWidth, ChartHeight);
            j["trial"]["picture"] = Json::parse(DisplayListJson(canvas.Operations()));
        }
    }
    if (opened.CurrentModel().Chosen())
        j["coverage"] = CoverageJson(opened, content.Coverage);
    if (opened.HasSeries() && !opened.CurrentSeries().Empty()) {
        j["statistics"] = StatisticsJson(opened);
        j["interval"] = IntervalJson(opened);
    }
    if (opened.CurrentModel().Chosen()) {
        j["theory"] = TheoryJson(opened);
        if (opened.CurrentModel().Runnable())
            j["theoryCharts"] = TheoryChartsJson(opened);
    }
    if (opened.HasSeries() && !opened.CurrentSeries().Typed()
        && opened.CurrentSeries().Size() + ContinueCount <= MaxRuns) {
        RunBatch(opened, ContinueCount, progress);
        j["continued"] = {{"count", ContinueCount},
                          {"outcomes", opened.CurrentSeries().Outcomes()},
                          {"generatorState", opened.RandomSource().State()},
                          {"resultsList", ResultsListLines(opened.CurrentModel(), opened.CurrentSeries())}};
    }
    index["cases"].push_back(c.Name);
    return WriteFile(folder + "/" + c.Name + ".json", j.dump(1));
}

// A file the page must refuse with the desktop's message, naming the file.
bool WriteDamagedCase(const std::string& folder, const std::string& name, const std::string& text, Json& index)
{
    const std::string file = name + ".zorvel";
    const LessonFileReading reading = ReadLessonFile(text);
    if (reading.Content) {
        std::cerr << "zorvel_web_expected: " << file << " skulle være beskadiget, men kan læses.\n";
        return false;
    }
    if (!WriteFile(folder + "/" + file, text))
        return false;
    const Json j = {{"name", name}, {"file", file}, {"openMessage", OpenRefusal(file, reading.Problem)}};
    index["cases"].push_back(name);
    return WriteFile(folder + "/" + name + ".json", j.dump(1));
}

// Typed numbers of the statistics window, the edges of the doubles among
// them: the WebAssembly build's standard library reads them another way.
bool WriteQueryNumbers(const std::string& folder, Json& index)
{
    const char* const texts[] = {"0.1",
                                 "123.456",
                                 ".5",
                                 "5.",
                                 "-0",
                                 "+2.5",
                                 " 7",
                                 "00012.5000",
                                 "1E-5",
                                 "0.30000000000000004",
                                 "9007199254740993",
                                 "123456789012345678901234567890",
                                 "1e400",
                                 "-1e400",
                                 "1e-400",
                                 "4.9e-324",
                                 "1e-310",
                                 "2.2250738585072014e-308",
                                 "1.7976931348623157e308",
                                 "1.7976931348623159e308",
                                 ".",
                                 "1e",
                                 "1.2.3",
                                 "",
                                 "1,5"};
    Json readings = Json::array();
    for (const char* text : texts) {
        double value = 0;
        const bool ok = ReadQueryNumber(text, value);
        readings.push_back({{"text", text}, {"ok", ok}, {"value", ok ? value : 0.0}});
    }
    index["queryNumbers"] = "query-numbers.json";
    return WriteFile(folder + "/query-numbers.json", readings.dump(1));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Brug: zorvel_web_expected <mappe>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "zorvel_web_expected: mappen " << folder << " kan ikke oprettes: " << error.message() << "\n";
        return 1;
    }
    const LessonView list{ResultsPage::ResultsList, false, false};
    const LessonView detailed{ResultsPage::Overview, true, false};
    const LessonView chart{ResultsPage::BarChart, false, true};
    const std::vector<LessonCase> cases = {
        {"model1-replacement",
         MakeModel(ModelKind::RedAmongDrawn, "20", "6", "8", false),
         "Klasse 2.b",
         4711,
         200,
         {},
         list},
        {"model1-noreplacement-full",
         MakeModel(ModelKind::RedAmongDrawn, "020", "6", "8", true),
         "",
         1,
         2000,
         {},
         detailed},
        {"model1-normal-approximation",
         MakeModel(ModelKind::RedAmongDrawn, "10000", "5000", "2000", false),
         "",
         99,
         300,
         {},
         chart},
        {"model2-replacement",
         MakeModel(ModelKind::UntilFirstRed, "30", "2", "", false),
         "Første røde kugle",
         123456,
         500,
         {},
         chart},
        {"model2-noreplacement", MakeModel(ModelKind::UntilFirstRed, "30", "2", "", true), "", 77, 150, {}, detailed},
        {"model3-replacement", MakeModel(ModelKind::UntilAllRed, "10", "3", "", false), "", 2024, 1000, {}, list},
        {"model3-noreplacement", MakeModel(ModelKind::UntilAllRed, "10", "3", "", true), "", 5, 60, {}, detailed},
        {"model2-typed",
         MakeModel(ModelKind::UntilFirstRed, "6", "1", "", false),
         "Egne kast",
         31,
         0,
         {1, 4, 2, 6, 1, 1, 3, 12, 2, 5, 7, 1},
         detailed},
        {"model1-no-series", MakeModel(ModelKind::RedAmongDrawn, "20", "6", "8", false), "", 8, 0, {}, list},
    };
    // A lesson saved at 10 % with its events, and a thousand series for the
    // coverage window, whose printout then takes more than one page: the
    // page's windows take them, and the page keeps them when it saves the
    // lesson again.
    const AnalysisSettings saved{
        TheorySettings{CoverageEvent{CoverageEventKind::AtLeast, 3}, SignificanceLevel::TenPercent},
        CoverageSettings{CoverageEvent{CoverageEventKind::AtMost, 2}, 150, 1000}};
    Json index;
    index["textMetrics"] = {{"charWidth", CharWidth}, {"height", TextHeight}};
    index["chart"] = {{"width", ChartWidth}, {"height", ChartHeight}};
    index["cases"] = Json::array();
    for (const LessonCase& c : cases)
        if (!WriteCase(folder, c, &c == &cases.front() ? saved : AnalysisSettings{}, index))
            return 1;

    // An outcome model 1 of (20, 6, 8) cannot give, a file that is not
    // UTF-8, and one cut short.
    Lesson lesson{Generator(3)};
    lesson.ChooseModel(cases.front().CurrentModel);
    NoProgressWindow progress;
    RunBatch(lesson, 20, progress);
    LessonContent content = lesson.Content();
    content.Outcomes[4] = 9;
    const std::string impossible = WriteLessonFile(content);
    const std::string whole = WriteLessonFile(lesson.Content());
    // A heading written by a program that is not UTF-8: Latin-1 "ÆØÅ".
    std::string notUtf8 = whole;
    notUtf8.insert(notUtf8.find("\"heading\": \"") + 12, "\xC6\xD8\xC5");
    if (!WriteDamagedCase(folder, "damaged-outcome", impossible, index)
        || !WriteDamagedCase(folder, "damaged-not-utf8", notUtf8, index)
        || !WriteDamagedCase(folder, "damaged-cut-short", whole.substr(0, whole.size() / 2), index))
        return 1;
    if (!WriteQueryNumbers(folder, index))
        return 1;
    return WriteFile(folder + "/index.json", index.dump(1)) ? 0 : 1;
}
