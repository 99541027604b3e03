/*
 * Lets a writer that needs a file name fill a scratch copy, reads that back into memory and hands
 * the bytes to WriteWholeFile, returning early with a Problem text at the first failure.
 */
#include "platform/scratchfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Platform {

FileWriting WriteWholeFileThrough(const QString& path, const std::function<QString(const QString& scratch)>& write)
{
    FileWriting result;
    // Removes itself and the scratch copy when the function returns.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        result.Problem = QStringLiteral("Der kunne ikke laves en midlertidig mappe (%1).").arg(folder.errorString());
        return result;
    }
    // The scratch copy has the file's name, so a writer that names the file
    // in its contents names it rightly.
    const QString scratch = folder.filePath(QFileInfo(path).fileName());
    result.Problem = write(scratch);
    if (!result.Problem.isEmpty())
        return result;
    QFile copy(scratch);
    if (!copy.open(QIODevice::ReadOnly)) {
        result.Problem = QStringLiteral("Den midlertidige fil kunne ikke læses (%1).").arg(copy.errorString());
        return result;
    }
    const QByteArray bytes = copy.readAll();
    // readAll gives back what it got even after an error; unchecked, a cut-off copy would replace
    // the file.
    if (copy.error() != QFileDevice::NoError) {
        result.Problem = QStringLiteral("Den midlertidige fil kunne ikke læses (%1).").arg(copy.errorString());
        return result;
    }
    return WriteWholeFile(path, bytes);
}

} // namespace Platform
