#include "presentation/printsupport.h"

#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

#include "platform/printer.h"
#include "platform/qtcanvas.h"

QtPrintTarget::QtPrintTarget(QPrinter& printer)
    : m_printer(printer), m_painter(std::make_unique<QPainter>()),
      m_canvas(std::make_unique<QtCanvas>(m_painter.get()))
{
    // The page is laid out inside the least margins also before the dialog.
    Platform::KeepLeastPaperMargins(m_printer);
    // Text is measured for the printer also before the document begins.
    m_canvas->SetMetricsDevice(&m_printer);
}

QtPrintTarget::~QtPrintTarget()
{
    if (m_painter->isActive())
        m_painter->end();
}

Canvas& QtPrintTarget::PageCanvas() { return *m_canvas; }
int QtPrintTarget::PageWidth() { return m_printer.width(); }
int QtPrintTarget::PageHeight() { return m_printer.height(); }
int QtPrintTarget::PixelsPerInch() { return m_printer.logicalDpiY(); }

void QtPrintTarget::BeginDoc()
{
    if (!m_painter->isActive())
        m_painter->begin(&m_printer);
}

void QtPrintTarget::NewPage() { m_printer.newPage(); }

void QtPrintTarget::EndDoc()
{
    if (m_painter->isActive())
        m_painter->end();
}

void QtPrintTarget::BeginPicturePage(const PictureMapping& mapping)
{
    m_painter->save();
    m_painter->scale(mapping.Scale, mapping.Scale);
    // The mapping's units span the printable area: what a chart draws beyond
    // it (an axis running on, as it runs off the screen's bitmap) is cut off
    // there, not printed into the margin where a printer cannot reach.
    m_painter->setClipRect(QRect(0, 0, mapping.Width, mapping.Height));
    m_canvas->SetFontPixelHeight(mapping.FontHeight);
    m_canvas->SetMetricsDevice(nullptr);
}

void QtPrintTarget::EndPicturePage()
{
    m_canvas->SetFontPixelHeight(0);
    m_canvas->SetMetricsDevice(&m_printer);
    m_painter->restore();
}

AskPrintPages AskPagesOf(QWidget* parent, QPrinter& printer)
{
    return [parent, &printer](PrintDialogPages& pages) {
        Platform::PrintPages p{pages.FromPage, pages.ToPage, pages.MaxPage, pages.WholeDocument};
        if (!Platform::ExecPrintDialog(parent, printer, p, true))
            return false;
        pages.FromPage = p.FromPage;
        pages.ToPage = p.ToPage;
        pages.WholeDocument = p.WholeDocument;
        return true;
    };
}

AskPrinter AskPrinterOf(QWidget* parent, QPrinter& printer)
{
    return [parent, &printer]() {
        Platform::PrintPages p;
        return Platform::ExecPrintDialog(parent, printer, p, false);
    };
}

void QtClipboardTarget::PutText(const StringList& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    // The carrier keeps the last copied text, as the copy's own record.
    m_memo->setPlainText(text.join(QLatin1Char('\n')));
    Platform::CopyTextToClipboard(QString::fromStdString(ClipboardHtml(lines)),
                                  QString::fromStdString(ClipboardPlainText(lines)));
}

void QtClipboardTarget::PutPictureBitmap()
{
    if (m_picture)
        Platform::CopyImageToClipboard(m_picture());
}
