/*
 * Runs the print dialog, or a hook standing in for it, and puts text or pictures on the clipboard.
 * ExecPrintDialog carries the proposed pages into the dialog, reads the choice back into the same
 * struct and then clears the range on the printer. An accepted dialog and the hook both end in
 * KeepLeastPaperMargins.
 */
#include "platform/printer.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/dialogs.h"

namespace Platform {

namespace {
// Empty until set; a set hook answers each later call until another, or an empty one, replaces it.
PrintDialogHook g_printDialogHook;
} // namespace

void SetPrintDialogHook(PrintDialogHook hook) { g_printDialogHook = std::move(hook); }

void KeepLeastPaperMargins(QPrinter& printer)
{
    const QMarginsF now = printer.pageLayout().margins(QPageLayout::Millimeter);
    // Each side is raised on its own: 4 mm on the left and 12 mm at the top become 10 and 12.
    const QMarginsF least(std::max(now.left(), LeastPaperMarginMm), std::max(now.top(), LeastPaperMarginMm),
                          std::max(now.right(), LeastPaperMarginMm), std::max(now.bottom(), LeastPaperMarginMm));
    // In full-page mode the printer lays out on the whole sheet, whatever the margins say.
    if (printer.fullPage())
        printer.setFullPage(false);
    if (least != now)
        printer.setPageMargins(least, QPageLayout::Millimeter);
}

bool ExecPrintDialog(QWidget* parent, QPrinter& printer, PrintPages& pages, bool pageNumbers)
{
    if (g_printDialogHook) {
        const bool accepted = g_printDialogHook(printer, pages, pageNumbers);
        KeepLeastPaperMargins(printer);
        return accepted;
    }

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Udskriv"));
    KeepAboveStayOnTopWindows(&dialog);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (pageNumbers) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(1, std::max(pages.MaxPage, 1));
        printer.setFromTo(std::max(pages.FromPage, 1), std::max(pages.ToPage, 1));
        printer.setPrintRange(QPrinter::PageRange);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    KeepLeastPaperMargins(printer);
    pages.WholeDocument = !pageNumbers || printer.printRange() != QPrinter::PageRange;
    if (!pages.WholeDocument) {
        // Read before the reset below wipes them; for a whole document the proposed numbers stay
        // in place.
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
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(plain);
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void CopyImageToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

} // namespace Platform
