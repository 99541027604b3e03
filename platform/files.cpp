#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dialogs.h"

namespace Platform {

namespace {
FileDialogHook g_fileDialogHook;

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

// The system's own words for an error, for whoever helps the user.
QString SystemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString ReadProblem(int error) { return QStringLiteral("Filen kunne ikke læses (%1).").arg(SystemWords(error)); }

QString StatProblem(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Filen findes ikke.");
    case EACCES:
        return QStringLiteral("Der er ikke adgang til mappen, som filen ligger i.");
    case ELOOP:
        return QStringLiteral(
            "Stien fører gennem symbolske links, der peger i ring, så den når aldrig frem til en fil.");
    case ENAMETOOLONG:
        return QStringLiteral("Filens navn er for langt.");
    default:
        return ReadProblem(error);
    }
}

QString KindProblem(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("Det er en mappe, ikke en fil.");
    if (S_ISFIFO(mode))
        return QStringLiteral("Det er en navngivet pipe (FIFO), ikke en almindelig fil.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("Det er en enhed, ikke en almindelig fil.");
    if (S_ISSOCK(mode))
        return QStringLiteral("Det er en socket, ikke en almindelig fil.");
    return QStringLiteral("Det er ikke en almindelig fil.");
}

QString OpenProblem(int error)
{
    if (error == EACCES || error == EPERM)
        return QStringLiteral("Der er ikke adgang til at læse filen.");
    return QStringLiteral("Filen kunne ikke åbnes (%1).").arg(SystemWords(error));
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
    // A folder is turned away before anything is opened. WriteProblem tests for one first, so the
    // error code passed here does not affect the sentence.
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
    // A short count is a failure just as -1 is. Empty bytes pass (0 == 0) and give an empty file.
    if (file.write(bytes) != bytes.size()) {
        // Both are taken before cancelWriting(), which puts an error of its own in place of the
        // one that explains the failure.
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

FileReading ReadWholeFile(const QString& path, qint64 maxBytes, const QString& tooLarge)
{
    FileReading result;
    const QByteArray name = QFile::encodeName(path);
    // stat() opens nothing: a FIFO would block open() until a writer comes,
    // and a device such as /dev/zero would give bytes without end.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        result.Problem = StatProblem(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.Problem = KindProblem(status.st_mode);
        return result;
    }
    if (status.st_size > maxBytes) {
        result.Problem = tooLarge;
        return result;
    }
    // Without blocking, in case the path became something else since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.Problem = OpenProblem(errno);
        return result;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        result.Problem = KindProblem(opened.st_mode);
        ::close(fd);
        return result;
    }
    // Up to one byte more than allowed: a file that grew, or one whose size
    // says nothing (as in /proc), is still read only so far.
    QByteArray bytes(static_cast<int>(maxBytes + 1), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.Problem = ReadProblem(errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        result.Problem = tooLarge;
        return result;
    }
    bytes.truncate(static_cast<int>(got));
    result.Bytes = bytes;
    result.Read = true;
    return result;
}

} // namespace Platform
