// Writing a file whole through a writer that can only write to a named file
// (a library that opens the file itself): it writes a scratch copy, which then
// replaces the file as WriteWholeFile does.
#pragma once

#include <QString>
#include <functional>

#include "platform/files.h"

namespace Platform {

// write gets the scratch file's path and answers what went wrong, as a Danish
// sentence, or an empty text. The file at path is replaced only when the
// writer and the copy both succeeded; otherwise it stays as it was.
FileWriting WriteWholeFileThrough(const QString& path, const std::function<QString(const QString& scratch)>& write);

} // namespace Platform
