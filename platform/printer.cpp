/*
 * Lets the user choose printer and pages, and puts text or pictures on the clipboard. The page
 * choice travels from PrintPages into the printer, through the dialog and back; the printer's own
 * range is then reset. On cancel, PrintPages is left as it was.
 */
#include "platform/printer.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/dialogs.h"

namespace Platform {

namespace {
PrintDialogHook g_printDialogHook;
} // namespace

void SetPrintDialogHook(PrintDialogHook hook) { g_printDialogHook = std::move(hook); }

bool ExecPrintDialog(QWidget* parent, QPrinter& printer, PrintPages& pages, bool pageNumbers)
{
    if (g_printDialogHook)
        return g_printDialogHook(printer, pages, pageNumbers);

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Udskriv"));
    KeepAboveStayOnTopWindows(&dialog);
    // setOptions() below replaces the dialog's whole default set, so a page range can be chosen
    // only when it is added here.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (pageNumbers) {
        options |= QAbstractPrintDialog::PrintPageRange;
        // Page numbers start at 1: a MaxPage of 0 gives the range 1 to 1.
        dialog.setMinMax(1, std::max(pages.MaxPage, 1));
        printer.setFromTo(std::max(pages.FromPage, 1), std::max(pages.ToPage, 1));
        printer.setPrintRange(QPrinter::PageRange);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // For a whole document FromPage and ToPage keep their proposed values, so WholeDocument must
    // be tested first.
    pages.WholeDocument = !pageNumbers || printer.printRange() != QPrinter::PageRange;
    if (!pages.WholeDocument) {
        pages.FromPage = printer.fromPage();
        pages.ToPage = printer.toPage();
    }
    // The printouts choose their pages themselves: the printer prints every
    // page it is given.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return true;
}

void CopyTextToClipboard(const QString& html, const QString& plain)
{
    // The clipboard takes ownership in setMimeData(), so the object is not deleted here.
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(plain);
    QApplication::clipboard()->setMimeData(data);
}

void CopyImageToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

} // namespace Platform
