// The "Filer" commands on lesson files: open, save, save as, export to a
// spreadsheet and the recent files. It remembers the file the lesson came
// from or went to last, which the main window's title shows.
#pragma once

#include <QString>
#include <functional>

class CoverageWindow;
class ExportDialog;
class Lesson;
struct LessonContent;
class ResultsWindow;
class TheoryWindow;
class QWidget;

// The windows whose settings a lesson file keeps beside the lesson.
struct LessonWindows {
    ResultsWindow& results;
    TheoryWindow& theory;
    CoverageWindow& coverage;
};

class LessonFiles {
public:
    // fileChanged runs when the current file or the recent files change.
    LessonFiles(Lesson& lesson, LessonWindows windows, ExportDialog& exportDialog, QWidget& window,
                std::function<void()> fileChanged);

    // The file of the lesson shown; empty before any was saved or opened.
    const QString& CurrentFile() const { return m_currentFile; }

    // "Åbn ...": a file dialog, then OpenFile. False when nothing was opened.
    bool AskAndOpen();
    // Reads the file; a refused one leaves the lesson as it was and says
    // why, naming the file.
    bool OpenFile(const QString& path);
    // A recent file: one that is gone is dropped from the list, with a message.
    bool OpenRecent(const QString& path);
    // "Gem": to the current file, or as "Gem som" when there is none yet.
    bool Save();
    // "Gem som ...": a file dialog offering a name made from the model.
    bool SaveAs();
    // "Eksporter til regneark ...": the kind, then a file dialog.
    bool Export();
    // Before the class's own results on show, typed in and not saved, are
    // replaced or hidden: "Gem", "Kassér" or "Fortryd". True when the work
    // may go on: nothing to lose, saved, or discarded on purpose.
    bool KeepTypedWork();

    // The lesson as saved: its content with the windows' view and settings.
    LessonContent ContentToSave() const;

private:
    bool SaveTo(const QString& path);
    void UseFile(const QString& path);
    void Tell(const QString& text);

    Lesson& m_lesson;
    LessonWindows m_windows;
    ExportDialog& m_exportDialog;
    QWidget& m_window;
    std::function<void()> m_fileChanged;
    QString m_currentFile;
};
