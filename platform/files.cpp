#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/dialogs.h"

namespace Platform {

namespace {
FileDialogHook g_fileDialogHook;

// Files bigger than this are no lesson: reading stops before it costs memory.
constexpr qint64 MaxReadBytes = 16 * 1024 * 1024;

QString WriteProblem(const QString& path, QFileDevice::FileError error, const QString& detail)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("Der er en mappe med navnet %1.").arg(info.fileName());
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Mappen %1 findes ikke.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable() || error == QFileDevice::PermissionsError)
        return QStringLiteral("Der er ikke adgang til at skrive i mappen %1.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("Der er ikke plads nok på disken.");
    // The system's own words, for whoever helps the user, after ours.
    return QStringLiteral("Filen kunne ikke skrives færdig; disken kan være fuld (%1).").arg(detail);
}

// The suffix a filter such as "Excel-projektmappe (*.xlsx)" names; empty for
// "Alle filer (*)".
QString FilterSuffix(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A save dialog that offers several types follows the type chosen: the name
// in its field, ending in another offered suffix, gets the chosen one, and so
// does a name typed without one.
void FollowChosenType(QFileDialog& dialog)
{
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const QString suffix = FilterSuffix(filter);
        if (suffix.isEmpty())
            return;
        dialog.setDefaultSuffix(suffix);
        auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameField)
            return;
        const QString name = nameField->text();
        for (const QString& offered : dialog.nameFilters()) {
            const QString other = FilterSuffix(offered);
            if (!other.isEmpty() && name.endsWith("." + other, Qt::CaseInsensitive)) {
                nameField->setText(name.left(name.size() - other.size()) + suffix);
                return;
            }
        }
    });
}
} // namespace

void SetFileDialogHook(FileDialogHook hook) { g_fileDialogHook = std::move(hook); }

QString AskFileName(QWidget* parent, const FileDialogRequest& request)
{
    if (g_fileDialogHook)
        return g_fileDialogHook(request);
    QFileDialog dialog(parent, request.Caption, request.Folder, request.Filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (request.Mode == FileDialogMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.SuggestedName);
        FollowChosenType(dialog);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
    KeepAboveStayOnTopWindows(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

FileWriting WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    FileWriting result;
    if (QFileInfo(path).isDir()) {
        result.Problem = WriteProblem(path, QFileDevice::OpenError, QString());
        return result;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails while commit() flushes is not
    // noticed, and an empty file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.Problem = WriteProblem(path, file.error(), file.errorString());
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        const QString detail = file.errorString();
        file.cancelWriting();
        result.Problem = WriteProblem(path, error, detail);
        return result;
    }
    if (!file.commit()) {
        result.Problem = WriteProblem(path, file.error(), file.errorString());
        return result;
    }
    result.Written = true;
    return result;
}

FileReading ReadWholeFile(const QString& path)
{
    FileReading result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.Problem = QStringLiteral("Filen findes ikke.");
        return result;
    }
    if (info.isDir()) {
        result.Problem = QStringLiteral("Det er en mappe, ikke en fil.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Problem = file.error() == QFileDevice::PermissionsError
                             ? QStringLiteral("Der er ikke adgang til at læse filen.")
                             : QStringLiteral("Filen kunne ikke læses (%1).").arg(file.errorString());
        return result;
    }
    if (file.size() > MaxReadBytes) {
        result.Problem = QStringLiteral("Filen er for stor til at være en lektion fra Zorvel.");
        return result;
    }
    result.Bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.Problem = QStringLiteral("Filen kunne ikke læses (%1).").arg(file.errorString());
        result.Bytes.clear();
        return result;
    }
    result.Read = true;
    return result;
}

} // namespace Platform
