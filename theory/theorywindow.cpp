#include "theory/theorywindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>

#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "theory/theorychart.h"
#include "theory/theoryprint.h"
#include "theory/theorytext.h"

TTeoriForm* TeoriForm = nullptr;

namespace {

constexpr int ClientWidth = 880;
constexpr int TopPanelHeight = 56;
// The text takes half the window's body, at least MinTextHeight; the charts
// the rest, enough for one whole chart where the screen has the room.
constexpr int MinTextHeight = 200;
constexpr int ChartView = TheoryChartHeight + 12;
// As tall as the text and every chart; the screen decides how much of it.
constexpr int ClientHeight = 1400;
constexpr int MinPictureWidth = 760;

} // namespace

TTeoriForm::TTeoriForm(QWidget*)
    : TAnalysisWindow("TeoriForm", QStringLiteral("Teori"), QSize(ClientWidth, ClientHeight), TopPanelHeight,
                      HelpTheory),
      m_subscription([this](SeriesChange change) { SeriesChanged(change); })
{
    SpeedButton1 = AddGlyphButton("SpeedButton1", QStringLiteral("Udskriv teori og tegninger på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(16, 12));
    SpeedButton2 = AddGlyphButton("SpeedButton2", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(56, 12));
    SpeedButton3 = AddGlyphButton("SpeedButton3", QStringLiteral("Kopier teksten til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(112, 12));
    SpeedButton4 = AddGlyphButton("SpeedButton4", QStringLiteral("Kopier tekst og tegninger til Klippebordet"),
                                  PictureCopyIcon(Glyph::Theory), QPoint(152, 12));

    Memo1 = AddTextPane(this);
    ScrollBox1 = AddPictureArea(this, &TeoriBitmap, false, PaintBox1);

    connect(SpeedButton1, &QToolButton::clicked, this, &TTeoriForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TTeoriForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TTeoriForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TTeoriForm::SpeedButton4Click);

    setTabOrder(SpeedButton1, SpeedButton2);
    setTabOrder(SpeedButton2, SpeedButton3);
    setTabOrder(SpeedButton3, SpeedButton4);
    setTabOrder(SpeedButton4, BitBtn1);
    setTabOrder(BitBtn1, ScrollBox1);
    InstallKeys();

    m_bitmapCanvas = std::make_unique<QtCanvas>(&TeoriBitmap);
}

TTeoriForm::~TTeoriForm() = default;

void TTeoriForm::resizeEvent(QResizeEvent* event)
{
    TAnalysisWindow::resizeEvent(event);
    // Both parts scroll: the text to its test's conclusion, the charts one
    // below the other.
    const int body = std::max(0, height() - TopPanelHeight);
    const int chartHeight = std::max(0, std::min(std::max(ChartView, body / 2), body - MinTextHeight));
    const int textBottom = TopPanelHeight + body - chartHeight;
    Memo1->setGeometry(0, TopPanelHeight, width(), textBottom - TopPanelHeight);
    ScrollBox1->setGeometry(0, textBottom, width(), std::max(0, height() - textBottom));
    if (isVisible())
        DrawCharts();
}

void TTeoriForm::showEvent(QShowEvent* event)
{
    TAnalysisWindow::showEvent(event);
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous())
        BuildTheory();
}

void TTeoriForm::closeEvent(QCloseEvent* event)
{
    event->accept(); // hidden, not destroyed
}

void TTeoriForm::BuildTheory()
{
    Report = BuildTheoryReport();
    Lines = TheoryLines(Report);
    Description = Model ? Model->Lines() : StringList{};
    ShowLines();
    DrawCharts();
}

void TTeoriForm::SeriesChanged(SeriesChange change)
{
    // The heading appears only on printouts and copies, which read it then.
    if (!isVisible() || change == SeriesChange::Heading)
        return;
    BuildTheory();
}

void TTeoriForm::ShowLines()
{
    QStringList lines;
    for (const std::string& line : TheoryMemoLines(Lines))
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TTeoriForm::DrawCharts()
{
    const int border = 2 * ScrollBox1->frameWidth();
    const int width = std::max(MinPictureWidth, ScrollBox1->width() - border - 20);
    // Measured on a scrap of the same resolution: the bitmap may not exist yet.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsBold);
    const QSize size(width, TheoryChartsHeight(measure));
    if (TeoriBitmap.size() != size)
        TeoriBitmap = AnalysisPicture(size);
    else
        TeoriBitmap.fill(Qt::white);
    m_bitmapCanvas->SetImage(&TeoriBitmap);
    SetAnalysisChartFont(*m_bitmapCanvas, fsBold);
    DrawTheoryCharts(*m_bitmapCanvas, Report, 0, width);
    PaintBox1->resize(size);
    PaintBox1->update();
}

// ------------------------------------------------------ print and copy

void TTeoriForm::SpeedButton1Click()
{
    TPrinterTarget printer(*Form1->PrintDialog1);
    ::PrintTheory(printer, Overskrif->HeadingText, Description, Lines, Report,
                  AskPrinterOf(this, *Form1->PrintDialog1));
}

void TTeoriForm::SpeedButton2Click() { Platform::ExecModal(Overskrif); }

void TTeoriForm::SpeedButton3Click()
{
    TClipboardTarget clipboard(Zorvel_main->Memo1, nullptr);
    clipboard.PutText(TheoryCopyLines(Overskrif->HeadingText, Lines));
}

QImage TTeoriForm::TheoryPicture() const
{
    // Measured first on a scrap of the same resolution, then drawn.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsNone);
    const int width = std::max(MinPictureWidth, TeoriBitmap.width());
    QImage picture = AnalysisPicture(QSize(width, TheoryPictureHeight(measure, static_cast<int>(Lines.size()))));
    QtCanvas canvas(&picture);
    SetAnalysisChartFont(canvas, fsNone);
    DrawTheoryPicture(canvas, width, Overskrif ? Overskrif->HeadingText : std::string(), Lines, Report);
    return picture;
}

void TTeoriForm::CopyTheoryPicture() { Platform::CopyImageToClipboard(TheoryPicture()); }

void TTeoriForm::SpeedButton4Click() { CopyTheoryPicture(); }
