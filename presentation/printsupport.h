// The printer and the clipboard behind the printouts and copies: a printer
// as a PrintTarget, the print dialog as the printouts ask it, and the
// clipboard as a ClipboardTarget. The statistics window and the interval
// dialog print and copy through the same pieces.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "presentation/clipboard.h"
#include "presentation/printing.h"

class QPainter;
class QPrinter;
class QTextEdit;
class QWidget;
class QtCanvas;

class QtPrintTarget : public PrintTarget {
public:
    explicit QtPrintTarget(QPrinter& printer);
    ~QtPrintTarget() override;

    Canvas& PageCanvas() override;
    int PageWidth() override;
    int PageHeight() override;
    int PixelsPerInch() override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void BeginPicturePage(const PictureMapping& mapping) override;
    void EndPicturePage() override;

private:
    QPrinter& m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<QtCanvas> m_canvas;
};

// The print dialog as the printouts ask it, for the printer that keeps the
// user's choices between printouts.
AskPrintPages AskPagesOf(QWidget* parent, QPrinter& printer);
AskPrinter AskPrinterOf(QWidget* parent, QPrinter& printer);

// The clipboard: a text goes through the carrier `memo` (which keeps the
// last copy) as rich and plain text; the picture is the one `picture` makes
// when it is put there.
class QtClipboardTarget : public ClipboardTarget {
public:
    QtClipboardTarget(QTextEdit* memo, std::function<QImage()> picture) : m_memo(memo), m_picture(std::move(picture))
    {
    }
    void PutText(const StringList& lines) override;
    void PutPictureBitmap() override;

private:
    QTextEdit* m_memo;
    std::function<QImage()> m_picture;
};
