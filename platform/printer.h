// The print dialog and the clipboard, as the printouts and copies need them.
// A test sets a hook to answer the print dialog (point the printer at a PDF
// file, choose pages, or cancel) and reads the clipboard back in-process.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace Platform {

// The pages the dialog proposes and, after it, what the user chose.
struct PrintPages {
    int FromPage = 1;
    int ToPage = 1;
    int MaxPage = 1;
    bool WholeDocument = false;
};

// Shows the print dialog for the printer. With pageNumbers the user may
// choose a range of pages, starting from the one proposed in `pages`;
// otherwise the printout is one page. False when the user cancels.
bool ExecPrintDialog(QWidget* parent, QPrinter& printer, PrintPages& pages, bool pageNumbers);

// Every printout keeps this far from each edge of the paper, whatever
// margins the printer or the dialog would allow: a school's laser printer
// leaves the last millimetres white.
constexpr double LeastPaperMarginMm = 10;

// Widens the printer's margins to LeastPaperMarginMm where they are
// narrower (also a printer set to print on the whole sheet), so the page a
// printout is laid out on lies that far inside the paper.
void KeepLeastPaperMargins(QPrinter& printer);

// With a hook set, it plays the user of the print dialog instead. After the
// dialog (or the hook) the printer keeps the least margins.
using PrintDialogHook = std::function<bool(QPrinter& printer, PrintPages& pages, bool pageNumbers)>;
void SetPrintDialogHook(PrintDialogHook hook);

// The clipboard: a text as rich text and as plain text in one go, or a picture.
void CopyTextToClipboard(const QString& html, const QString& plain);
void CopyImageToClipboard(const QImage& image);

} // namespace Platform
