/*
 * Stores and reads the program's remembered values through short-lived QSettings objects on one
 * store, so nothing is cached here between calls. The readers replace missing entries with
 * defaults. Changes to the recent files read the whole list, edit it and write it back.
 */
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Platform {

namespace {
const char* const RecentFilesKey = "files/recent";
const char* const LastFolderKey = "files/lastFolder";
const char* const ZoomKey = "view/zoom";
constexpr int NormalZoom = 100;
const char* const TestLevelKey = "theory/testLevelPercent";

// A relative path is resolved against the current directory. Symbolic links are not followed, so
// one file reached by two routes gives two entries.
QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void StoreRecentFiles(const QStringList& files)
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    settings.setValue(QString::fromLatin1(RecentFilesKey), files);
}
} // namespace

QStringList RecentFiles()
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    QStringList files = settings.value(QString::fromLatin1(RecentFilesKey)).toStringList();
    // Empty and repeated entries go before the list is cut, so they take no places from real
    // files.
    files.removeAll(QString());
    files.removeDuplicates();
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    return files;
}

void RememberRecentFile(const QString& path)
{
    const QString file = Absolute(path);
    QStringList files = RecentFiles();
    // Removing before prepending moves a known file to the front: with A, B, C stored, remembering
    // C gives C, A, B.
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    StoreRecentFiles(files);
}

void ForgetRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(Absolute(path));
    // Also drops an entry stored exactly as the caller spells it, not in absolute form.
    files.removeAll(path);
    StoreRecentFiles(files);
}

QString LastFolder()
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    const QString folder = settings.value(QString::fromLatin1(LastFolderKey)).toString();
    // A folder deleted or unmounted since then falls back to the documents folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RememberLastFolder(const QString& folder)
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    settings.setValue(QString::fromLatin1(LastFolderKey), QDir(folder).absolutePath());
}

int RememberedZoom()
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    bool read = false;
    // The flag tells a stored 0 from text that is no number; only the latter becomes 100. No range
    // is enforced here.
    const int percent = settings.value(QString::fromLatin1(ZoomKey), NormalZoom).toInt(&read);
    return read ? percent : NormalZoom;
}

void RememberZoom(int percent)
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    settings.setValue(QString::fromLatin1(ZoomKey), percent);
}

int TestLevelPercent()
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    return settings.value(QString::fromLatin1(TestLevelKey), 0).toInt();
}

void RememberTestLevelPercent(int percent)
{
    QSettings settings(QStringLiteral("Zorvel"), QStringLiteral("Zorvel"));
    settings.setValue(QString::fromLatin1(TestLevelKey), percent);
}

} // namespace Platform
