// What the program remembers between runs (QSettings): the lesson files used
// last, the folder the file dialogs start in, the zoom of its views and the level
// "Teori" tests at.
#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

constexpr int MaxRecentFiles = 8;

// The recent files, newest first, at most MaxRecentFiles.
QStringList RecentFiles();
// Puts the file first, once, and forgets the oldest beyond the limit.
void RememberRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);

// The folder used last, or the user's documents folder before any.
QString LastFolder();
void RememberLastFolder(const QString& folder);

// The zoom in per cent, 100 before any was chosen.
int RememberedZoom();
void RememberZoom(int percent);
// The significance level of the test in per cent as chosen last, or 0
// before any choice.
int TestLevelPercent();
void RememberTestLevelPercent(int percent);

} // namespace Platform
