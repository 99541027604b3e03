/*
 * Runs a box or dialog in a blocking event loop, or hands it to an installed hook. AskToSave puts
 * its question through ExecModal, so the modal hook answers it, while MessageBox asks the message
 * hook alone. The hooks are shared by the whole program, and setting an empty one brings the real
 * dialogs back.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Platform {

namespace {
MessageHook g_messageHook;
ModalHook g_modalHook;
} // namespace

void KeepAboveStayOnTopWindows(QWidget* box)
{
    bool above = false;
    // The window itself is left out: its own flag, once set, would otherwise keep it on top after
    // the others had closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != box && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            above = true;
    if (above != bool(box->windowFlags() & Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, above);
}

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
    KeepAboveStayOnTopWindows(&box);
    box.exec();
}

SaveChoice AskToSave(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    QPushButton* save = box.addButton(QStringLiteral("&Gem"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Kassér"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Fortryd"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    ExecModal(&box);
    // The clicked button decides, not ExecModal's result; with no click it is null and the answer
    // is Cancel.
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

int ExecModal(QDialog* dialog)
{
    if (g_modalHook) {
        // Rejected in advance, so a hook that returns without closing the dialog counts as a
        // cancel.
        dialog->setResult(QDialog::Rejected);
        dialog->setWindowModality(Qt::ApplicationModal);
        KeepAboveStayOnTopWindows(dialog);
        dialog->show();
        dialog->activateWindow();
        g_modalHook(dialog);
        const int result = dialog->result();
        if (dialog->isVisible())
            dialog->hide();
        return result;
    }
    KeepAboveStayOnTopWindows(dialog);
    return dialog->exec();
}

} // namespace Platform
