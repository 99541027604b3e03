// "   Usikkerhedsinterval" for the page: n and x read as they are typed, the
// checks of OK, the interval and the lines printed and copied, all from the
// same core functions as the desktop's dialog. The dialog's numbers and its
// last interval live here, kept from one opening to the next.
#include <emscripten/bind.h>

#include "convert.h"
#include "interval/intervaltext.h"

namespace {

val MessageToJs(const IntervalMessage& message)
{
    val out = val::object();
    out.set("text", message.Text);
    out.set("caption", message.Caption);
    out.set("showStoredNumber", message.ShowStoredNumber);
    return out;
}

const char* FieldName(IntervalField field)
{
    switch (field) {
    case IntervalField::Trials:
        return "trials";
    case IntervalField::Hits:
        return "hits";
    case IntervalField::None:
        break;
    }
    return "none";
}

class WebInterval {
public:
    val TrialsChanged(std::string text) { return MessageToJs(TrialsTextChanged(m_entry, text)); }
    val HitsChanged(std::string text) { return MessageToJs(HitsTextChanged(m_entry, text)); }

    val Ok()
    {
        const IntervalOkResult result = IntervalOk(m_entry);
        val out = MessageToJs(result.Message);
        out.set("focus", std::string(FieldName(result.Focus)));
        out.set("clearTrials", result.ClearTrials);
        out.set("computed", result.Computed);
        return out;
    }

    int Trials() const { return m_entry.Trials; }
    int Hits() const { return m_entry.Hits; }
    std::string OutputText() const { return IntervalOutputText(m_entry); }
    val PrintLines(std::string heading) const { return LinesToJs(IntervalTextLines(m_entry, heading)); }
    val CopyLines(std::string heading) const { return LinesToJs(IntervalCopyLines(m_entry, heading)); }

private:
    IntervalEntry m_entry;
};

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_interval)
{
    emscripten::class_<WebInterval>("Interval")
        .constructor<>()
        .function("trialsChanged", &WebInterval::TrialsChanged)
        .function("hitsChanged", &WebInterval::HitsChanged)
        .function("ok", &WebInterval::Ok)
        .function("trials", &WebInterval::Trials)
        .function("hits", &WebInterval::Hits)
        .function("outputText", &WebInterval::OutputText)
        .function("printLines", &WebInterval::PrintLines)
        .function("copyLines", &WebInterval::CopyLines);
}
