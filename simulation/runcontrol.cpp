/*
 * Limits how many experiments a command may ask for and sorts a typed count into empty, accepted
 * or refused.
 */
#include "simulation/runcontrol.h"

#include <cstdint>

#include "shell/numtext.h"

int CountLimit(CountMode mode, const Series& series)
{
    // With 1990 experiments recorded, Continue leaves 10; a full series leaves 0, and ReadCount
    // then refuses every number.
    return mode == CountMode::Continue ? MaxRuns - series.Size() : MaxRuns;
}

CountReading ReadCount(const std::string& text, int limit)
{
    if (!IsFilled(text))
        return {CountInput::Empty, std::nullopt};
    int32_t count = 0;
    if (ReadWholeNumber(text, count) && count >= 1 && count <= limit)
        return {CountInput::Accepted, count};
    return {CountInput::Refused, std::nullopt};
}

bool SeriesFull(const Series& series) { return series.Size() == MaxRuns; }
