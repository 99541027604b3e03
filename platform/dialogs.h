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

// A question before work is thrown away: "&Gem", "&Kassér" or "&Fortryd"
// (also Esc and the window's close). The box is a modal dialog named
// "SaveQuestion", so a modal hook answers it by clicking one of its buttons.
enum class SaveChoice { Save, Discard, Cancel };
SaveChoice AskToSave(QWidget* parent, const QString& text, const QString& caption);

// Shows the dialog modally and returns its result (QDialog::Accepted or
// QDialog::Rejected).
int ExecModal(QDialog* dialog);

// A window that stays on top (the analysis windows) would hide a box or a
// window opened from the main window, and the program would seem to hang:
// such a one stays on top too while one of those is shown. Call before
// showing it.
void KeepAboveStayOnTopWindows(QWidget* window);

// With a message hook set, boxes are handed to it instead of being shown.
using MessageHook = std::function<void(const QString& text, const QString& caption)>;
void SetMessageHook(MessageHook hook);

// With a modal hook set, a dialog is shown without a local event loop and
// handed to the hook, which acts as the user (types, clicks, closes); what
// the dialog's result is afterwards is returned.
using ModalHook = std::function<void(QDialog* dialog)>;
void SetModalHook(ModalHook hook);

} // namespace Platform
