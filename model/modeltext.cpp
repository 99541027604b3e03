/*
 * Puts a model into Danish words: the question, the short code and the lines that describe it. The
 * functions keep no state. The code is built once from the typed texts and stored in the model;
 * the description quotes that stored code but writes its other numbers from the model's values, so
 * the two may show a number differently.
 */
#include "model/modeltext.h"

std::string ModelQuestion(ModelKind kind)
{
    switch (kind) {
    case ModelKind::None:
        return std::string();
    case ModelKind::RedAmongDrawn:
        return "Zorvel 1: Hvor mange røde kugler udtages? ";
    case ModelKind::UntilFirstRed:
        return "Zorvel 2: Hvornår udtages den første røde kugle? ";
    case ModelKind::UntilAllRed:
        return "Zorvel 3: Hvornår er alle røde kugler udtaget? ";
    }
    return std::string();
}

std::string BuildModelCode(const std::string& prefix, ModelKind kind, const std::string& textN,
                           const std::string& textR, const std::string& textn, bool noReplacement)
{
    // The prefix brings the opening bracket and the last part the closing one: "Zorvel2(" with 20
    // and 6 becomes "Zorvel2(20,6", then "Zorvel2(20,6,ja)".
    std::string code = prefix + textN + "," + textR;
    if (HasDrawCount(kind))
        code += "," + textn;
    // The word answers whether a ball can be drawn again, so noReplacement gives "nej".
    code += noReplacement ? ",nej)" : ",ja)";
    return code;
}

StringList ModelDescriptionLines(const Model& model)
{
    StringList lines;
    // Printouts and copies made before the first model carry no description.
    if (!model.Chosen())
        return lines;
    lines.push_back(" Zorvel-Model " + model.Code);
    lines.push_back(" ");
    // "nr. 1" stands in the same column in the box line and both red-ball
    // lines, so the two ranges line up in a fixed-pitch font.
    lines.push_back(" I æsken findes kugler nr. 1.." + IntText(model.BallCount));
    // With R = 1 the range would be 1..1, so the single red ball gets its own sentence, as it does
    // below.
    if (model.RedCount == 1)
        lines.push_back("    Den røde kugle har nr. 1");
    else
        lines.push_back("           Røde kugler nr. 1.." + IntText(model.RedCount));
    lines.push_back(" ");
    // Model 1 adds one line here and models 2 and 3 two, which with the seven others makes eight
    // or nine.
    switch (model.Kind) {
    case ModelKind::None:
        break;
    case ModelKind::RedAmongDrawn:
        lines.push_back(" " + IntText(model.DrawCount) + " kugler udtages");
        break;
    case ModelKind::UntilFirstRed:
        lines.push_back(" Et eksperiment består i at udtage kugler");
        lines.push_back(model.RedCount == 1 ? " indtil den røde kugle udtages" : " indtil der udtages en rød kugle");
        break;
    case ModelKind::UntilAllRed:
        lines.push_back(" Et eksperiment består i at udtage kugler");
        lines.push_back(model.RedCount == 1 ? " indtil den røde kugle er udtaget"
                                            : " indtil alle røde kugler er udtaget");
        break;
    }
    lines.push_back(" ");
    lines.push_back(model.NoReplacement ? " Samme kugle kan ikke udtages flere gange."
                                        : " Samme kugle kan udtages flere gange.");
    return lines;
}
