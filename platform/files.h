// Files as the user meets them: Qt's file dialogs (non-native, so they speak
// Danish and run offscreen), reading a whole file and writing one whole or
// not at all. A test installs a hook that answers the file dialogs.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace Platform {

enum class FileDialogMode { Open, Save };

// What a file dialog is asked to show.
struct FileDialogRequest {
    FileDialogMode Mode = FileDialogMode::Open;
    QString Caption;
    QString Folder;        // where it starts
    QString SuggestedName; // the name offered in a save dialog
    QString Filter;        // e.g. "Zorvel-lektioner (*.zorvel)"
    QString DefaultSuffix; // added to a typed name without one
};

// The path the user chose, or an empty text when the dialog was cancelled.
QString AskFileName(QWidget* parent, const FileDialogRequest& request);

// With a file dialog hook set, the hook answers instead of a dialog.
using FileDialogHook = std::function<QString(const FileDialogRequest& request)>;
void SetFileDialogHook(FileDialogHook hook);

// What writing or reading a file came to; Problem is a Danish sentence about
// the file, empty when it went well.
struct FileWriting {
    bool Written = false;
    QString Problem;
};
struct FileReading {
    bool Read = false;
    QByteArray Bytes;
    QString Problem;
};

// Writes the bytes through a temporary file that replaces the old one only
// when every byte is on the disk: an old file stays as it was on failure.
FileWriting WriteWholeFile(const QString& path, const QByteArray& bytes);
// Reads a regular file of at most maxBytes; anything else (a folder, a
// device, a FIFO, a socket) is refused by what it is without being opened,
// and a larger file with the text tooLarge.
FileReading ReadWholeFile(const QString& path, qint64 maxBytes, const QString& tooLarge);

} // namespace Platform
