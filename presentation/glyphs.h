// The pictures on the results window's tool buttons, drawn by the program.
#pragma once

#include <QIcon>

enum class Glyph { Print, Heading, Copy, NewRun, Continue, Repeat, SeeModel, ModelInput,
                   Overviews, Results, BarChart, Statistics, AtMostAtLeast, Ok, Close, Theory };

QIcon GlyphIcon(Glyph glyph);
// "Copy as a picture": the copy glyph with a small picture of what is copied.
QIcon PictureCopyIcon(Glyph picture);
