// The lesson as the page holds it: the core's Lesson, the page's one observer
// and the bar chart's reading line. Each subject's functions are in its own
// file (lesson.cpp, views.cpp, charts.cpp, files.cpp); the bindings of them
// all are in lesson.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "convert.h"
#include "displaylistcanvas.h"
#include "lesson/lesson.h"
#include "presentation/barchart.h"

class WebLesson {
public:
    explicit WebLesson(uint32_t generatorState);

    void OnChange(val callback);
    // The analysis windows' bindings read the lesson through this.
    const Lesson& Core() const { return m_lesson; }

    // lesson.cpp
    val CurrentModel() const;
    void ChooseModel(val model);
    std::string Heading() const;
    void SetHeading(std::string text);
    bool HasSeries() const;
    bool Typed() const;
    bool TypedSeriesUnsaved() const;
    void MarkSaved();
    int SeriesSize() const;
    val Outcomes() const;
    uint32_t GeneratorState() const;
    void SetGeneratorState(uint32_t state);
    int CountLimitFor(std::string mode) const;
    bool Full() const;
    void EmptySeries();
    void RecordOutcomes(val outcomes, uint32_t generatorState);
    void EndBatch();
    int RunWholeBatch(int count);
    val RunTrialOnce();
    val LastTrial() const;

    // views.cpp
    val DescriptionLines() const;
    val ResultsList() const;
    val Overview(bool detailed) const;
    val TrialPageLines() const;
    val AtMostAtLeast(std::string typed) const;
    val PrintLines(val pageLines, val view, bool trialShown) const;
    val ClipboardLines(val pageLines, bool withModelLabel) const;
    val LinesUnderHeading(val lines) const;

    // charts.cpp
    val DrawChart(DisplayListCanvas& canvas, int width, int height);
    void DrawTrial(DisplayListCanvas& canvas, int width, int height) const;
    void MoveMarker(DisplayListCanvas& canvas, int key, bool chartShown);
    void MarkerMouseUp(DisplayListCanvas& canvas, bool leftButton, int y, bool chartShown);
    void ToggleMarker(DisplayListCanvas& canvas);
    int MarkerY() const;
    val PrintChartPicture(DisplayListCanvas& canvas, int pageWidth, int pageHeight, int windowWidth,
                          int windowHeight) const;

    // files.cpp
    val Open(std::string text, std::string fileName);
    val OpenBytes(val bytes, std::string fileName);
    std::string Save(val view) const;
    val ExportCsv(std::string kind) const;
    std::string LessonFileName() const;
    std::string ExportFileName(std::string kind) const;

    // runs.cpp
    val RunStartOf(std::string command) const;
    val RunPlanOf(std::string command, val count) const;
    val RowsAfterRun(std::string command) const;
    val RowsOnShow() const;
    val RowsOpened(val view) const;
    val MarkerAfterKey(int key) const;
    val MarkerAfterClick(bool leftButton, int y) const;

    // typed.cpp
    val ReadTyped(std::string text) const;
    std::string TypedText() const;
    void TypeSeries(val outcomes);

    // coverage.cpp: the coverage window's fields that a lesson file brought,
    // and those it keeps for the file the page saves.
    const std::optional<CoverageSettings>& KeptCoverageSettings() const { return m_coverageSettings; }
    void KeepCoverageSettings(const CoverageSettings& settings) { m_coverageSettings = settings; }
    // theory.cpp: "Teori"'s event and level that a lesson file brought, and
    // those it keeps for the file the page saves.
    const std::optional<TheorySettings>& KeptTheorySettings() const { return m_theorySettings; }
    void KeepTheorySettings(const TheorySettings& settings) { m_theorySettings = settings; }

private:
    Lesson m_lesson;
    // The analysis windows' settings a lesson file brought: the page keeps
    // them for the file it saves, as the desktop's windows would.
    std::optional<TheorySettings> m_theorySettings;
    std::optional<CoverageSettings> m_coverageSettings;
    BarMarker m_marker;
    val m_callback = val::undefined();
    std::unique_ptr<LessonSubscription> m_subscription;
};
