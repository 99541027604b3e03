// A printer that keeps what was printed: the document steps in order and
// every drawing call, split into sheets, so printouts are checked as numbers
// and texts. Drawing outside a document is counted, never printed.
#pragma once

#include <string>
#include <vector>

#include "recordingcanvas.h"
#include "presentation/printing.h"

class RecordingPrintTarget : public PrintTarget {
public:
    // A4 portrait at 100 pixels per inch unless a test says otherwise.
    int Width = 827;
    int Height = 1169;
    int Ppi = 100;
    // The height of a text line of the printer font in device pixels.
    int DeviceLineHeight = 20;

    // "BeginDoc", "NewPage", "EndDoc", "BeginPicturePage", "EndPicturePage".
    std::vector<std::string> Steps;
    std::vector<PictureMapping> Mappings;
    int DrawnOutsideDocument = 0;

    RecordingPrintTarget() : m_canvas(this) {}

    RecordingCanvas& Recorded() { return m_canvas; }

    Canvas& PageCanvas() override { return m_canvas; }
    int PageWidth() override { return Width; }
    int PageHeight() override { return Height; }
    int PixelsPerInch() override { return Ppi; }
    void BeginDoc() override
    {
        Steps.push_back("BeginDoc");
        m_inDocument = true;
        m_sheetStarts = {m_canvas.Calls.size()};
    }
    void NewPage() override
    {
        Steps.push_back("NewPage");
        m_sheetStarts.push_back(m_canvas.Calls.size());
    }
    void EndDoc() override
    {
        Steps.push_back("EndDoc");
        m_inDocument = false;
        m_documentEnd = m_canvas.Calls.size();
    }
    void BeginPicturePage(const PictureMapping& mapping) override
    {
        Steps.push_back("BeginPicturePage");
        Mappings.push_back(mapping);
        m_picture = true;
    }
    void EndPicturePage() override
    {
        Steps.push_back("EndPicturePage");
        m_picture = false;
    }

    // The drawing calls of each sheet of the last document; a document
    // begins on its first sheet.
    std::vector<std::vector<CanvasCall>> Sheets() const
    {
        std::vector<std::vector<CanvasCall>> sheets;
        if (m_sheetStarts.empty())
            return sheets;
        for (size_t s = 0; s < m_sheetStarts.size(); ++s) {
            const size_t end = s + 1 < m_sheetStarts.size() ? m_sheetStarts[s + 1] : m_documentEnd;
            sheets.emplace_back(m_canvas.Calls.begin() + static_cast<long>(m_sheetStarts[s]),
                                m_canvas.Calls.begin() + static_cast<long>(end));
        }
        return sheets;
    }

private:
    class Page : public RecordingCanvas {
    public:
        explicit Page(RecordingPrintTarget* owner) : m_owner(owner) {}
        void LineTo(int x, int y) override
        {
            Check();
            RecordingCanvas::LineTo(x, y);
        }
        void Rectangle(int l, int t, int r, int b) override
        {
            Check();
            RecordingCanvas::Rectangle(l, t, r, b);
        }
        void FillRect(int l, int t, int r, int b) override
        {
            Check();
            RecordingCanvas::FillRect(l, t, r, b);
        }
        void TextOut(int x, int y, const std::string& text) override
        {
            Check();
            RecordingCanvas::TextOut(x, y, text);
        }
        // Device lines on a text sheet; on a picture page the mapping's font.
        int TextHeight(const std::string&) override
        {
            return m_owner->m_picture ? m_owner->Mappings.back().FontHeight : m_owner->DeviceLineHeight;
        }

    private:
        void Check()
        {
            if (!m_owner->m_inDocument)
                ++m_owner->DrawnOutsideDocument;
        }
        RecordingPrintTarget* m_owner;
    };

    Page m_canvas;
    bool m_inDocument = false;
    bool m_picture = false;
    std::vector<size_t> m_sheetStarts;
    size_t m_documentEnd = 0;
};
