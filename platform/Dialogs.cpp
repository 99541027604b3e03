/*
 * Shows message boxes and modal dialogs, or hands them to a hook when one is set. The hooks are
 * shared by the whole program and stay until replaced; setting an empty one brings back the real
 * boxes.
 */
#include "platform/Dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Platform {

namespace {
MessageHook g_messageHook;
ModalHook g_modalHook;
} // namespace

void SetMessageHook(MessageHook hook) { g_messageHook = std::move(hook); }
void SetModalHook(ModalHook hook) { g_modalHook = std::move(hook); }

void MessageBox(QWidget* parent, const QString& text, const QString& caption)
{
    if (g_messageHook) {
        g_messageHook(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

int ExecModal(QDialog* dialog)
{
    if (g_modalHook) {
        // show() does not reset the result as exec() does, so a reused dialog could still report
        // its last OK.
        dialog->setResult(QDialog::Rejected);
        // Must come before show(), as a visible window does not take up a new modality.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        dialog->activateWindow();
        g_modalHook(dialog);
        const int result = dialog->result();
        if (dialog->isVisible())
            dialog->hide();
        return result;
    }
    return dialog->exec();
}

} // namespace Platform
