#include "coverage/coveragewindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>

#include "coverage/coveragechart.h"
#include "coverage/coverageprint.h"
#include "coverage/coveragetext.h"
#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "shell/numtext.h"
#include "theory/distribution.h"

namespace {

constexpr int ClientWidth = 880;
constexpr int ClientHeight = 1000;
constexpr int TopPanelHeight = 89;
constexpr int SummaryLines = 16; // a blank line, the summary of a drawn run and a line to spare
constexpr int MinPictureWidth = 760;

} // namespace

CoverageWindow::CoverageWindow(const WindowParts& parts)
    : AnalysisWindow(parts, "CoverageWindow", QStringLiteral("Dækning af 95 %-intervaller"),
                     QSize(ClientWidth, ClientHeight), TopPanelHeight, HelpCoverage),
      m_subscription(parts.lesson, [this](LessonChange change) { LessonChanged(change); })
{
    eventLabel = AddPanelLabel("eventLabel", QStringLiteral("Hændelse:"), QPoint(16, 16));
    eventKindBox = new QComboBox(panel);
    eventKindBox->setObjectName("eventKindBox");
    eventKindBox->addItems({QStringLiteral("højst"), QStringLiteral("mindst")});
    eventKindBox->setGeometry(126, 12, 96, 26);
    limitField = AddPanelField("limitField", 6, QRect(230, 12, 80, 26));
    seriesLabel = AddPanelLabel("seriesLabel", QStringLiteral("Antal serier:"), QPoint(330, 16));
    seriesField = AddPanelField("seriesField", 4, QRect(470, 12, 60, 26));
    trialsLabel = AddPanelLabel("trialsLabel", QStringLiteral("Eksperimenter i en serie:"), QPoint(16, 52));
    trialsField = AddPanelField("trialsField", 4, QRect(270, 48, 60, 26));
    againButton = new QPushButton(QStringLiteral("&Igen"), panel);
    againButton->setObjectName("againButton");
    againButton->setGeometry(470, 48, 60, 26);
    againButton->setAutoDefault(false);
    eventLabel->setBuddy(eventKindBox);

    printButton = AddGlyphButton("printButton", QStringLiteral("Udskriv intervaller og tegning på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(560, 28));
    headingButton = AddGlyphButton("headingButton", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(600, 28));
    copyTextButton = AddGlyphButton("copyTextButton", QStringLiteral("Kopier teksten til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(656, 28));
    copyPictureButton = AddGlyphButton("copyPictureButton", QStringLiteral("Kopier tekst og tegning til Klippebordet"),
                                  PictureCopyIcon(Glyph::Statistics), QPoint(696, 28));

    textPane = AddTextPane(this);
    textPane->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pictureScroller = AddPictureArea(this, &CoverageBitmap, false, pictureView);

    connect(againButton, &QPushButton::clicked, this, &CoverageWindow::AgainClicked);
    connect(printButton, &QToolButton::clicked, this, &CoverageWindow::PrintClicked);
    connect(headingButton, &QToolButton::clicked, this, &CoverageWindow::HeadingClicked);
    connect(copyTextButton, &QToolButton::clicked, this, &CoverageWindow::CopyTextClicked);
    connect(copyPictureButton, &QToolButton::clicked, this, &CoverageWindow::CopyPictureClicked);

    setTabOrder(eventKindBox, limitField);
    setTabOrder(limitField, seriesField);
    setTabOrder(seriesField, trialsField);
    setTabOrder(trialsField, againButton);
    setTabOrder(againButton, printButton);
    setTabOrder(printButton, headingButton);
    setTabOrder(headingButton, copyTextButton);
    setTabOrder(copyTextButton, copyPictureButton);
    setTabOrder(copyPictureButton, closeButton);
    setTabOrder(closeButton, pictureScroller);
    InstallKeys();

    m_bitmapCanvas = std::make_unique<QtCanvas>(&CoverageBitmap);
}

CoverageWindow::~CoverageWindow() = default;

void CoverageWindow::resizeEvent(QResizeEvent* event)
{
    AnalysisWindow::resizeEvent(event);
    // The text holds the summary whole where it can; the picture scrolls.
    const int body = std::max(0, height() - TopPanelHeight);
    const int summary = SummaryLines * textPane->fontMetrics().lineSpacing() + 2 * textPane->frameWidth() + 8;
    const int text = std::min(summary, body / 2);
    textPane->setGeometry(0, TopPanelHeight, width(), text);
    pictureScroller->setGeometry(0, TopPanelHeight + text, width(), body - text);
    if (isVisible())
        DrawPicture();
}

void CoverageWindow::showEvent(QShowEvent* event)
{
    AnalysisWindow::showEvent(event);
    if (event->spontaneous())
        return;
    RandomSource();
    if (m_modelCode != Parts().lesson.CurrentModel().Code) {
        DefaultsForModel();
        Draw();
    } else {
        DrawPicture();
    }
}

Generator& CoverageWindow::RandomSource()
{
    if (!m_generator)
        m_generator = Generator::FromClock();
    return *m_generator;
}

void CoverageWindow::LessonChanged(LessonChange change)
{
    // Only the model matters: the window never uses the series.
    const bool modelMayDiffer = change == LessonChange::ModelChosen || change == LessonChange::Opened;
    if (!isVisible() || !modelMayDiffer || m_modelCode == Parts().lesson.CurrentModel().Code)
        return;
    DefaultsForModel();
    Draw();
}

void CoverageWindow::DefaultsForModel()
{
    const Model& model = Parts().lesson.CurrentModel();
    m_modelCode = model.Code;
    m_distribution.reset();
    int median = 0;
    if (model.Runnable()) {
        m_distribution = ExactDistributionOf(model, m_workspace);
        m_distributionModel = model;
        median = MedianOutcome(*m_distribution);
    }
    eventKindBox->setCurrentIndex(0);
    limitField->setText(QString::number(median));
    trialsField->setText(QString::number(DefaultCoverageExperiments));
    seriesField->setText(QString::number(DefaultCoverageSeries));
}

void CoverageWindow::AgainClicked()
{
    int32_t x = 0, experiments = 0, series = 0;
    const struct {
        QLineEdit* field;
        int32_t* value;
        int32_t most;
        const char* caption;
    } fields[] = {
        {limitField, &x, INT32_MAX, "Fejl i hændelsen"},
        {trialsField, &experiments, MaxCoverageExperiments, "Fejl i antal eksperimenter"},
        {seriesField, &series, MaxCoverageSeries, "Fejl i antal serier"},
    };
    for (const auto& f : fields) {
        const bool read = ReadWholeNumber(f.field->text().toStdString(), *f.value);
        if (!read || *f.value > f.most || (f.field != limitField && *f.value < 1)) {
            Platform::MessageBox(this, QString::fromUtf8(MsgOutOfRange), QString::fromUtf8(f.caption));
            f.field->setFocus();
            f.field->selectAll();
            return;
        }
    }
    Draw();
}

void CoverageWindow::Draw()
{
    int32_t x = 0, experiments = 0, series = 0;
    ReadWholeNumber(limitField->text().toStdString(), x);
    ReadWholeNumber(trialsField->text().toStdString(), experiments);
    ReadWholeNumber(seriesField->text().toStdString(), series);
    const CoverageEvent event{eventKindBox->currentIndex() == 0 ? CoverageEventKind::AtMost : CoverageEventKind::AtLeast,
                              x};
    // One draw a series, from the distribution kept for the model: the
    // largest run answers at once, so it needs no progress window and
    // nothing can happen while it is drawn.
    const Model& model = Parts().lesson.CurrentModel();
    if (m_distribution && m_distributionModel == model)
        Run = RunCoverage(model, *m_distribution, event, experiments, series, RandomSource());
    else
        Run = RunCoverage(model, event, experiments, series, RandomSource());
    ShowRun();
}

void CoverageWindow::ShowRun()
{
    QStringList lines{QStringLiteral(" ")};
    for (const std::string& line : CoverageSummaryLines(Run))
        lines << QString::fromStdString(line);
    textPane->setPlainText(lines.join(QLatin1Char('\n')));
    DrawPicture();
}

void CoverageWindow::DrawPicture()
{
    const int border = 2 * pictureScroller->frameWidth();
    // In the picture's units, at the zoom.
    const int width = std::max(MinPictureWidth, PictureLength(pictureScroller->width() - border - 20, 0));
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsBold);
    const bool drawn = !Run.Series.empty();
    const QSize size(width, drawn ? CoverageChartHeight(measure, static_cast<int>(Run.Series.size())) : 1);
    CoverageBitmap = AnalysisPicture(size, PictureRatio());
    m_bitmapCanvas->SetImage(&CoverageBitmap);
    SetAnalysisChartFont(*m_bitmapCanvas, fsBold);
    DrawCoverageChart(*m_bitmapCanvas, Run, {0, 0, size.width(), size.height()});
    pictureView->resize((QSizeF(size) * ZoomFactor()).toSize());
    pictureView->update();
}

bool CoverageWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress)
        return AnalysisWindow::eventFilter(watched, event);
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
        return false;
    // Enter in a field draws, as "Igen" does; only digits go in.
    if (key == '\r') {
        AgainClicked();
        return true;
    }
    return !KeyInSet(DigitKeys, key);
}

// ------------------------------------------------------ print and copy

void CoverageWindow::PrintClicked()
{
    const Lesson& lesson = Parts().lesson;
    QtPrintTarget printer(Parts().printer);
    PrintCoverage(printer, lesson.Heading(), ModelDescriptionLines(lesson.CurrentModel()), Run,
                  AskPrinterOf(this, Parts().printer));
}

void CoverageWindow::HeadingClicked() { Platform::ExecModal(&Parts().headingDialog); }

void CoverageWindow::CopyTextClicked()
{
    QtClipboardTarget clipboard(&Parts().clipboardCarrier, nullptr);
    clipboard.PutText(CopyLinesUnderHeading(Parts().lesson.Heading(), CoverageLines(Run)));
}

QImage CoverageWindow::CoveragePicture() const
{
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsNone);
    // As wide as the picture at 100 %, whatever the zoom.
    const int width = std::max(MinPictureWidth, pictureScroller->width() - 2 * pictureScroller->frameWidth() - 20);
    QImage picture = AnalysisPicture(QSize(width, CoveragePictureHeight(measure, Run)));
    QtCanvas canvas(&picture);
    SetAnalysisChartFont(canvas, fsNone);
    DrawCoveragePicture(canvas, width, Parts().lesson.Heading(), Run);
    return picture;
}

void CoverageWindow::CopyPictureClicked() { Platform::CopyImageToClipboard(CoveragePicture()); }
