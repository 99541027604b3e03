// JPEG decoding with libjpeg, the title picture and the program icon.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

// Decodes a whole JPEG image held in memory. Broken, truncated or empty data
// give a null image and, when error is given, a text saying why; the program
// never stops on a bad picture.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);

// The title picture of the main window, 270 x 220, from the embedded assets.
QImage LoadTitlePicture();

// The program's icon, from the embedded assets.
QIcon ProgramIcon();
