/*
 * Carries out the open, save and export commands, from the file dialog to the message shown when
 * something fails. Opening reads and checks the whole file before any window is changed, and a
 * successful open or save ends in UseFile, which makes that path the current file. Saving gathers
 * its content from the results, theory and coverage windows. OpenFile asks KeepTypedWork before it
 * replaces anything, and a refusal there stops the opening.
 */
#include "shell/lessonfiles.h"

#include <QDir>
#include <QFileInfo>

#include "coverage/coveragewindow.h"
#include "lesson/exportdialog.h"
#include "lesson/filename.h"
#include "lesson/lesson.h"
#include "lesson/lessonfile.h"
#include "lesson/typedresults.h"
#include "lesson/workbook.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/scratchfile.h"
#include "platform/settings.h"
#include "presentation/resultswindow.h"
#include "theory/theorywindow.h"

namespace {

const char* const LessonFilter = "Zorvel-lektioner (*.zorvel);;Alle filer (*)";
const char* const ExportFilter = "CSV-regneark (*.csv);;Excel-projektmappe (*.xlsx);;Alle filer (*)";

QString ShownName(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// A name ending in .xlsx gets a workbook; any other name the CSV.
bool IsWorkbookName(const QString& path)
{
    // suffix() is the text after the last dot, so "hold.XLSX" counts as a workbook and
    // "hold.xlsx.csv" does not.
    return QFileInfo(path).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0;
}

} // namespace

LessonFiles::LessonFiles(Lesson& lesson, LessonWindows windows, ExportDialog& exportDialog, QWidget& window,
                         std::function<void()> fileChanged)
    : m_lesson(lesson)
    , m_windows(windows)
    , m_exportDialog(exportDialog)
    , m_window(window)
    , m_fileChanged(std::move(fileChanged))
{
}

void LessonFiles::Tell(const QString& text) { Platform::MessageBox(&m_window, text, QStringLiteral("Zorvel")); }

void LessonFiles::UseFile(const QString& path)
{
    // Kept as an absolute path, so a later Save writes to the same file even if the working
    // directory has changed.
    m_currentFile = QFileInfo(path).absoluteFilePath();
    Platform::RememberRecentFile(m_currentFile);
    Platform::RememberLastFolder(FolderOf(m_currentFile));
    if (m_fileChanged)
        m_fileChanged();
}

bool LessonFiles::AskAndOpen()
{
    Platform::FileDialogRequest request;
    request.Mode = Platform::FileDialogMode::Open;
    request.Caption = QStringLiteral("Åbn lektion");
    request.Folder = Platform::LastFolder();
    request.Filter = QString::fromUtf8(LessonFilter);
    const QString path = Platform::AskFileName(&m_window, request);
    if (path.isEmpty())
        return false;
    return OpenFile(path);
}

bool LessonFiles::OpenFile(const QString& path)
{
    // The size limit is given to the reader, so a file that is too large is refused before any of
    // it is parsed.
    const Platform::FileReading reading = Platform::ReadWholeFile(
        path, static_cast<qint64>(MaxLessonFileBytes), QString::fromUtf8(TooLargeForALesson));
    if (!reading.Read) {
        Tell(QString::fromStdString(OpenRefusal(ShownName(path).toStdString(), reading.Problem.toStdString())));
        return false;
    }
    const LessonFileReading lesson = ReadLessonFile(reading.Bytes.toStdString());
    if (!lesson.Content) {
        Tell(QString::fromStdString(OpenRefusal(ShownName(path).toStdString(), lesson.Problem)));
        return false;
    }
    // Asked only once the file has proved readable, so nobody has to decide about typed results
    // for the sake of a file that is then refused.
    if (!KeepTypedWork())
        return false;
    // The analysis windows take their settings first: they follow the
    // opened lesson's notice with them.
    m_windows.theory.TakeSettings(*lesson.Content);
    m_windows.coverage.TakeSettings(*lesson.Content);
    m_windows.results.OpenLesson(*lesson.Content);
    // Comes last, so a refused or cancelled opening leaves the current file and the recent files
    // as they were.
    UseFile(path);
    return true;
}

bool LessonFiles::OpenRecent(const QString& path)
{
    // Only a file that is gone leaves the list; one that exists but cannot be read stays there and
    // is refused by OpenFile. The callback runs before the message, so the menu is already up to
    // date while the message shows.
    if (!QFileInfo::exists(path)) {
        Platform::ForgetRecentFile(path);
        if (m_fileChanged)
            m_fileChanged();
        Tell(QStringLiteral("Filen %1 findes ikke længere og er fjernet fra listen over seneste filer.")
                 .arg(ShownName(path)));
        return false;
    }
    return OpenFile(path);
}

bool LessonFiles::Save()
{
    if (m_currentFile.isEmpty())
        return SaveAs();
    return SaveTo(m_currentFile);
}

bool LessonFiles::SaveAs()
{
    Platform::FileDialogRequest request;
    request.Mode = Platform::FileDialogMode::Save;
    request.Caption = QStringLiteral("Gem lektion");
    // With a current file, the dialog starts in its folder with its name; without one, in the last
    // used folder with a name made from the model, heading and source.
    request.Folder = m_currentFile.isEmpty() ? Platform::LastFolder() : FolderOf(m_currentFile);
    request.SuggestedName = m_currentFile.isEmpty()
                                ? QString::fromStdString(SuggestedLessonFileName(m_lesson.CurrentModel(), m_lesson.Heading(), m_lesson.Source()))
                                : QFileInfo(m_currentFile).fileName();
    request.Filter = QString::fromUtf8(LessonFilter);
    request.DefaultSuffix = QStringLiteral("zorvel");
    const QString path = Platform::AskFileName(&m_window, request);
    if (path.isEmpty())
        return false;
    return SaveTo(path);
}

bool LessonFiles::SaveTo(const QString& path)
{
    const std::string text = WriteLessonFile(ContentToSave());
    const Platform::FileWriting writing =
        Platform::WriteWholeFile(path, QByteArray::fromStdString(text));
    if (!writing.Written) {
        Tell(QStringLiteral("Lektionen kunne ikke gemmes i %1.\n%2").arg(ShownName(path), writing.Problem));
        return false;
    }
    // Reached only after a successful write. A failed one returns false with the lesson still
    // unmarked and the current file unchanged.
    m_lesson.MarkSaved();
    UseFile(path);
    return true;
}

LessonContent LessonFiles::ContentToSave() const
{
    // The results window supplies the content to start from; the theory and coverage windows then
    // add their settings to it.
    LessonContent content = m_windows.results.ContentToSave();
    m_windows.theory.FillSettings(content);
    m_windows.coverage.FillSettings(content);
    return content;
}

bool LessonFiles::KeepTypedWork()
{
    if (!m_lesson.TypedSeriesUnsaved())
        return true;
    switch (Platform::AskToSave(&m_window, QString::fromUtf8(KeepTypedWorkQuestion),
                                QString::fromUtf8(KeepTypedWorkCaption))) {
    case Platform::SaveChoice::Save:
        // A cancelled file dialog or a failed write makes Save return false, so the action that
        // would have replaced the typed results stops as well.
        return Save();
    case Platform::SaveChoice::Discard:
        return true;
    case Platform::SaveChoice::Cancel:
        break;
    }
    return false;
}

bool LessonFiles::Export()
{
    if (Platform::ExecModal(&m_exportDialog) != QDialog::Accepted)
        return false;
    const ExportKind kind = m_exportDialog.Kind();
    Platform::FileDialogRequest request;
    request.Mode = Platform::FileDialogMode::Save;
    request.Caption = QStringLiteral("Eksporter til regneark");
    request.Folder = Platform::LastFolder();
    request.SuggestedName =
        QString::fromStdString(SuggestedFileName(m_lesson.CurrentModel(), m_lesson.Heading(), kind, m_lesson.Source()));
    request.Filter = QString::fromUtf8(ExportFilter);
    request.DefaultSuffix = QStringLiteral("csv");
    const QString path = Platform::AskFileName(&m_window, request);
    if (path.isEmpty())
        return false;
    const Model& model = m_lesson.CurrentModel();
    const Series& series = m_lesson.CurrentSeries();
    // The ending of the returned name decides the format, not the filter picked in the dialog. The
    // workbook writer needs a path to write to and gets a scratch one, returning its problem as
    // text; the CSV is built in memory and written in one go.
    const Platform::FileWriting writing =
        IsWorkbookName(path)
            ? Platform::WriteWholeFileThrough(path,
                                              [&](const QString& scratch) {
                                                  return QString::fromStdString(
                                                      WriteWorkbook(scratch.toStdString(), model, series, kind));
                                              })
            : Platform::WriteWholeFile(path, QByteArray::fromStdString(WriteExport(model, series, kind)));
    if (!writing.Written) {
        Tell(QStringLiteral("Regnearket kunne ikke gemmes i %1.\n%2").arg(ShownName(path), writing.Problem));
        return false;
    }
    // Just the folder is remembered: an export does not become the current file, so the next Save
    // still goes to the lesson file.
    Platform::RememberLastFolder(FolderOf(path));
    return true;
}
