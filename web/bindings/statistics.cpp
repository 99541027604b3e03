// The statistics window's number reading for the page: a typed limit or share
// as the desktop reads it, with the point as separator in every locale.
#include <emscripten/bind.h>

#include "convert.h"
#include "statistics/statquery.h"

namespace {

val QueryNumber(std::string text)
{
    double value = 0;
    const bool ok = ReadQueryNumber(text, value);
    val out = val::object();
    out.set("ok", ok);
    out.set("value", ok ? value : 0.0);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_statistics) { emscripten::function("readQueryNumber", &QueryNumber); }
