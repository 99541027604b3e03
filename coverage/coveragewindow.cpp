#include "coverage/coveragewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "coverage/coveragechart.h"
#include "coverage/coverageprint.h"
#include "coverage/coveragetext.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "shell/numtext.h"
#include "simulation/progresswindow.h"
#include "theory/distribution.h"

TDaekningForm* DaekningForm = nullptr;

namespace {

constexpr int ClientWidth = 880;
constexpr int ClientHeight = 1000;
constexpr int TopPanelHeight = 89;
constexpr int SummaryLines = 16; // a blank line, the summary, the ball-by-ball and cancel lines
constexpr int MinPictureWidth = 760;

std::string HeadingForPrintouts() { return Overskrif ? Overskrif->HeadingText : std::string(); }

} // namespace

TDaekningForm::TDaekningForm(QWidget*)
    : TAnalysisWindow("DaekningForm", QStringLiteral("Dækning af 95 %-intervaller"), QSize(ClientWidth, ClientHeight),
                      TopPanelHeight, HelpCoverage),
      m_subscription([this](SeriesChange change) { SeriesChanged(change); })
{
    Label1 = AddPanelLabel("Label1", QStringLiteral("Hændelse:"), QPoint(16, 16));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("højst"), QStringLiteral("mindst")});
    ComboBox1->setGeometry(126, 12, 96, 26);
    Edit1 = AddPanelField("Edit1", 6, QRect(230, 12, 80, 26));
    Label3 = AddPanelLabel("Label3", QStringLiteral("Antal serier:"), QPoint(330, 16));
    Edit3 = AddPanelField("Edit3", 4, QRect(470, 12, 60, 26));
    Label2 = AddPanelLabel("Label2", QStringLiteral("Eksperimenter i en serie:"), QPoint(16, 52));
    Edit2 = AddPanelField("Edit2", 4, QRect(270, 48, 60, 26));
    Button1 = new QPushButton(QStringLiteral("&Igen"), Panel1);
    Button1->setObjectName("Button1");
    Button1->setGeometry(470, 48, 60, 26);
    Button1->setAutoDefault(false);
    Label1->setBuddy(ComboBox1);

    SpeedButton1 = AddGlyphButton("SpeedButton1", QStringLiteral("Udskriv intervaller og tegning på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(560, 28));
    SpeedButton2 = AddGlyphButton("SpeedButton2", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(600, 28));
    SpeedButton3 = AddGlyphButton("SpeedButton3", QStringLiteral("Kopier teksten til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(656, 28));
    SpeedButton4 = AddGlyphButton("SpeedButton4", QStringLiteral("Kopier tekst og tegning til Klippebordet"),
                                  PictureCopyIcon(Glyph::Statistics), QPoint(696, 28));

    Memo1 = AddTextPane(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1 = AddPictureArea(this, &DaekningBitmap, false, PaintBox1);

    connect(Button1, &QPushButton::clicked, this, &TDaekningForm::Button1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TDaekningForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TDaekningForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TDaekningForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TDaekningForm::SpeedButton4Click);

    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, Edit3);
    setTabOrder(Edit3, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setTabOrder(SpeedButton2, SpeedButton3);
    setTabOrder(SpeedButton3, SpeedButton4);
    setTabOrder(SpeedButton4, BitBtn1);
    setTabOrder(BitBtn1, ScrollBox1);
    InstallKeys();

    m_bitmapCanvas = std::make_unique<QtCanvas>(&DaekningBitmap);
}

TDaekningForm::~TDaekningForm() = default;

void TDaekningForm::resizeEvent(QResizeEvent* event)
{
    TAnalysisWindow::resizeEvent(event);
    // The text holds the summary whole where it can; the picture scrolls.
    const int body = std::max(0, height() - TopPanelHeight);
    const int summary = SummaryLines * Memo1->fontMetrics().lineSpacing() + 2 * Memo1->frameWidth() + 8;
    const int text = std::min(summary, body / 2);
    Memo1->setGeometry(0, TopPanelHeight, width(), text);
    ScrollBox1->setGeometry(0, TopPanelHeight + text, width(), body - text);
    if (isVisible())
        DrawPicture();
}

void TDaekningForm::showEvent(QShowEvent* event)
{
    TAnalysisWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // Seeded when first needed, not at start with the main generator, so the
    // two never draw the same balls.
    if (!Generator)
        Generator = std::make_unique<CoverageGenerator>();
    if (m_modelCode != ModelCode) {
        DefaultsForModel();
        Draw();
    } else {
        DrawPicture();
    }
}

void TDaekningForm::SeriesChanged(SeriesChange change)
{
    // Only the model matters: the window never uses the series.
    if (!isVisible() || change != SeriesChange::ModelChosen || m_modelCode == ModelCode)
        return;
    DefaultsForModel();
    Draw();
}

void TDaekningForm::DefaultsForModel()
{
    m_modelCode = ModelCode;
    int median = 0;
    const DistributionModel model = CurrentDistributionModel();
    if (DistributionDefined(model)) {
        const ExactDistribution d = ExactDistributionOf(model);
        median = d.SupportLow;
        while (median < d.Last() && d.AtMost(median) < 0.5)
            ++median;
    }
    ComboBox1->setCurrentIndex(0);
    Edit1->setText(QString::number(median));
    Edit2->setText(QString::number(DefaultCoverageExperiments));
    Edit3->setText(QString::number(DefaultCoverageSeries));
}

void TDaekningForm::Button1Click()
{
    int32_t x = 0, experiments = 0, series = 0;
    const struct {
        QLineEdit* field;
        int32_t* value;
        int32_t most;
        const char* caption;
    } fields[] = {
        {Edit1, &x, INT32_MAX, "Fejl i hændelsen"},
        {Edit2, &experiments, MaxCoverageExperiments, "Fejl i antal eksperimenter"},
        {Edit3, &series, MaxCoverageSeries, "Fejl i antal serier"},
    };
    for (const auto& f : fields) {
        const bool read = ReadWholeNumber(f.field->text().toStdString(), *f.value);
        if (!read || *f.value > f.most || (f.field != Edit1 && *f.value < 1)) {
            Platform::MessageBox(this, QString::fromUtf8(MsgOutOfRange), QString::fromUtf8(f.caption));
            f.field->setFocus();
            f.field->selectAll();
            return;
        }
    }
    Draw();
}

void TDaekningForm::Draw()
{
    int32_t x = 0, experiments = 0, series = 0;
    ReadWholeNumber(Edit1->text().toStdString(), x);
    ReadWholeNumber(Edit2->text().toStdString(), experiments);
    ReadWholeNumber(Edit3->text().toStdString(), series);
    const CoverageEvent event{ComboBox1->currentIndex() == 0 ? CoverageEventKind::AtMost : CoverageEventKind::AtLeast,
                              x};
    if (!Generator)
        Generator = std::make_unique<CoverageGenerator>();

    // While the series are drawn only the progress window's cancel is
    // available, as during a batch; afterwards every command is put back.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != Ventetid && w->isEnabled() && w->isWindow()) {
            w->setEnabled(false);
            disabled.push_back(w);
        }
    }
    Run = RunCoverage(event, experiments, series, *Generator, *Ventetid);
    for (QWidget* w : disabled)
        if (w)
            w->setEnabled(true);
    if (Form1)
        Form1->Commands.Reapply();
    ShowRun();
}

void TDaekningForm::ShowRun()
{
    QStringList lines{QStringLiteral(" ")};
    for (const std::string& line : CoverageSummaryLines(Run))
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    DrawPicture();
}

void TDaekningForm::DrawPicture()
{
    const int border = 2 * ScrollBox1->frameWidth();
    const int width = std::max(MinPictureWidth, ScrollBox1->width() - border - 20);
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsBold);
    const bool drawn = !Run.Series.empty();
    const QSize size(width, drawn ? CoverageChartHeight(measure, static_cast<int>(Run.Series.size())) : 1);
    DaekningBitmap = AnalysisPicture(size);
    m_bitmapCanvas->SetImage(&DaekningBitmap);
    SetAnalysisChartFont(*m_bitmapCanvas, fsBold);
    DrawCoverageChart(*m_bitmapCanvas, Run, {0, 0, size.width(), size.height()});
    PaintBox1->resize(size);
    PaintBox1->update();
}

bool TDaekningForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress)
        return TAnalysisWindow::eventFilter(watched, event);
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
        return false;
    // Enter in a field draws, as "Igen" does; only digits go in.
    if (key == '\r') {
        Button1Click();
        return true;
    }
    return !KeyInSet(DigitKeys, key);
}

// ------------------------------------------------------ print and copy

void TDaekningForm::SpeedButton1Click()
{
    TPrinterTarget printer(*Form1->PrintDialog1);
    PrintCoverage(printer, HeadingForPrintouts(), Model ? Model->Lines() : StringList{}, Run,
                  AskPrinterOf(this, *Form1->PrintDialog1));
}

void TDaekningForm::SpeedButton2Click() { Platform::ExecModal(Overskrif); }

void TDaekningForm::SpeedButton3Click()
{
    TClipboardTarget clipboard(Zorvel_main->Memo1, nullptr);
    clipboard.PutText(CopyLinesUnderHeading(HeadingForPrintouts(), CoverageLines(Run)));
}

QImage TDaekningForm::CoveragePicture() const
{
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsNone);
    const int width = std::max(MinPictureWidth, DaekningBitmap.width());
    QImage picture = AnalysisPicture(QSize(width, CoveragePictureHeight(measure, Run)));
    QtCanvas canvas(&picture);
    SetAnalysisChartFont(canvas, fsNone);
    DrawCoveragePicture(canvas, width, HeadingForPrintouts(), Run);
    return picture;
}

void TDaekningForm::SpeedButton4Click() { Platform::CopyImageToClipboard(CoveragePicture()); }
