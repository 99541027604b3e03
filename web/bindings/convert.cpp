/*
 * Copies values between the core's structs and plain JavaScript objects, property by property. The
 * larger conversions are built from the smaller: models and trials use the kind's number, a
 * model's fields use the conversion of a single field, and views use the page names. The functions
 * share no state and return copies, so a later change on one side does not reach the other. A kind
 * number or page name that is not known comes in as None instead of stopping the conversion.
 */
#include "convert.h"

val LinesToJs(const StringList& lines)
{
    val out = val::array();
    for (const std::string& line : lines)
        out.call<void>("push", line);
    return out;
}

StringList LinesFromJs(const val& lines)
{
    StringList out;
    const int n = lines["length"].as<int>();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(lines[i].as<std::string>());
    return out;
}

std::vector<int> IntsFromJs(const val& numbers)
{
    std::vector<int> out;
    // Only length and indexing are used, so an Int32Array does as well as a plain array; an empty
    // one gives an empty vector.
    const int n = numbers["length"].as<int>();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(numbers[i].as<int>());
    return out;
}

int KindToJs(ModelKind kind) { return ModelNumber(kind); }

// A number that names no kind becomes None, so a caller can't tell it from a model that was never
// chosen.
ModelKind KindFromJs(int number) { return ModelKindFromNumber(number).value_or(ModelKind::None); }

val ModelToJs(const Model& model)
{
    val out = val::object();
    out.set("kind", KindToJs(model.Kind));
    out.set("ballCount", model.BallCount);
    out.set("redCount", model.RedCount);
    out.set("drawCount", model.DrawCount);
    out.set("noReplacement", model.NoReplacement);
    out.set("code", model.Code);
    return out;
}

Model ModelFromJs(const val& model)
{
    Model out;
    out.Kind = KindFromJs(model["kind"].as<int>());
    out.BallCount = model["ballCount"].as<int>();
    out.RedCount = model["redCount"].as<int>();
    out.DrawCount = model["drawCount"].as<int>();
    out.NoReplacement = model["noReplacement"].as<bool>();
    // The code is copied, not rebuilt from the numbers above, so the two agree only if the object
    // came with them in step.
    out.Code = model["code"].as<std::string>();
    return out;
}

namespace {

val FieldToJs(const NumberField& field)
{
    val out = val::object();
    out.set("ok", field.Ok);
    out.set("value", field.Value);
    out.set("text", field.Text);
    return out;
}

NumberField FieldFromJs(const val& field)
{
    NumberField out;
    // Ok is taken from the object and not worked out again from the text, so a changed text needs
    // a new check before it comes here.
    out.Ok = field["ok"].as<bool>();
    out.Value = field["value"].as<int32_t>();
    out.Text = field["text"].as<std::string>();
    return out;
}

} // namespace

val FieldsToJs(const ModelFields& fields)
{
    val out = val::object();
    out.set("box", FieldToJs(fields.Box));
    out.set("red", FieldToJs(fields.Red));
    out.set("draw", FieldToJs(fields.Draw));
    out.set("valid", fields.Valid);
    return out;
}

ModelFields FieldsFromJs(const val& fields)
{
    ModelFields out;
    out.Box = FieldFromJs(fields["box"]);
    out.Red = FieldFromJs(fields["red"]);
    out.Draw = FieldFromJs(fields["draw"]);
    // Valid is carried in the same way, not derived from the Ok of the three fields.
    out.Valid = fields["valid"].as<bool>();
    return out;
}

val TrialToJs(const TrialResult& trial)
{
    val out = val::object();
    out.set("kind", KindToJs(trial.Kind));
    val balls = val::array();
    for (int ball : trial.Balls)
        balls.call<void>("push", ball);
    out.set("balls", balls);
    out.set("draws", trial.Draws);
    out.set("redDrawn", trial.RedDrawn);
    return out;
}

val ViewToJs(const LessonView& view)
{
    val out = val::object();
    // The name is made a std::string first, since that is a type embind turns into a JavaScript
    // string.
    out.set("page", std::string(PageName(view.Page)));
    out.set("detailedOverview", view.DetailedOverview);
    out.set("chartShown", view.ChartShown);
    return out;
}

LessonView ViewFromJs(const val& view)
{
    LessonView out;
    out.Page = PageNamed(view["page"].as<std::string>()).value_or(ResultsPage::None);
    out.DetailedOverview = view["detailedOverview"].as<bool>();
    out.ChartShown = view["chartShown"].as<bool>();
    return out;
}

ResultsView PrintedViewFromJs(const val& view, bool trialShown)
{
    // ViewFromJs reads just the three properties a lesson view has; the other two flags are set
    // here, so the page's object need not carry them.
    const LessonView kept = ViewFromJs(view);
    ResultsView shown;
    shown.Page = kept.Page;
    shown.DetailedOverview = kept.DetailedOverview;
    shown.ChartShown = kept.ChartShown;
    shown.TrialShown = trialShown;
    shown.ResultsShown = true;
    return shown;
}

namespace {

bool FlagOf(const val& object, const char* name)
{
    const val flag = object[name];
    // The undefined test has to come first: a missing property then reads as false without being
    // converted at all.
    return !flag.isUndefined() && flag.as<bool>();
}

} // namespace

val ResultsViewToJs(const ResultsView& view)
{
    val out = val::object();
    out.set("page", std::string(PageName(view.Page)));
    out.set("detailedOverview", view.DetailedOverview);
    out.set("chartShown", view.ChartShown);
    out.set("trialShown", view.TrialShown);
    out.set("resultsShown", view.ResultsShown);
    return out;
}

ResultsView ResultsViewFromJs(const val& view)
{
    ResultsView out;
    out.Page = PageNamed(view["page"].as<std::string>()).value_or(ResultsPage::None);
    // All four flags go through FlagOf, so these two may be left out here as well, whereas
    // ViewFromJs reads them directly. The page has no such default and must be a string.
    out.DetailedOverview = FlagOf(view, "detailedOverview");
    out.ChartShown = FlagOf(view, "chartShown");
    out.TrialShown = FlagOf(view, "trialShown");
    out.ResultsShown = FlagOf(view, "resultsShown");
    return out;
}

val RowsToJs(const std::vector<CommandRow>& rows)
{
    val out = val::array();
    for (CommandRow row : rows)
        out.call<void>("push", std::string(RowName(row)));
    return out;
}
