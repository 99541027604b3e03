// Every modal interaction goes through here: message boxes and modal
// dialogs. A test installs a hook to see what the user would have seen and to
// answer without blocking.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace Platform {

// A modal box with the text, the caption, no icon and one OK button.
void MessageBox(QWidget* parent, const QString& text, const QString& caption);

// Shows the dialog modally and returns its result (QDialog::Accepted or
// QDialog::Rejected).
int ExecModal(QDialog* dialog);

// With a message hook set, boxes are handed to it instead of being shown.
using MessageHook = std::function<void(const QString& text, const QString& caption)>;
void SetMessageHook(MessageHook hook);

// With a modal hook set, a dialog is shown without a local event loop and
// handed to the hook, which acts as the user (types, clicks, closes); what
// the dialog's result is afterwards is returned.
using ModalHook = std::function<void(QDialog* dialog)>;
void SetModalHook(ModalHook hook);

} // namespace Platform
