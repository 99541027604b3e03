#include "theory/theorywindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "platform/settings.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "theory/theorychart.h"
#include "theory/theorycomparison.h"
#include "theory/theoryprint.h"
#include "theory/theorytext.h"

namespace {

constexpr int ClientWidth = 880;
// The buttons in the first row, the event and the level in the second, close
// together so the text keeps its room on a low screen.
constexpr int FirstRowTop = 5;
constexpr int GlyphButtonHeight = 33;
constexpr int SecondRowTop = 42;
constexpr int TopPanelHeight = 72;
// The charts take half the window's body, at least room for one whole chart;
// on a low screen the text keeps room for the model line, the table's head
// and its first rows, and the charts are drawn lower to be seen whole.
constexpr int TextLinesWanted = 18;
constexpr int ChartView = TheoryChartHeight + 12;
constexpr int MinChartView = MinTheoryChartHeight + 8;
// As tall as the text and every chart; the screen decides how much of it.
constexpr int ClientHeight = 1400;
constexpr int MinPictureWidth = 760;

} // namespace

TheoryWindow::TheoryWindow(const WindowParts& parts)
    : AnalysisWindow(parts, "TheoryWindow", QStringLiteral("Teori"), QSize(ClientWidth, ClientHeight), TopPanelHeight,
                     HelpTheory),
      m_subscription(parts.lesson, [this](LessonChange change) { LessonChanged(change); })
{
    printButton = AddGlyphButton("printButton", QStringLiteral("Udskriv teori og tegninger på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(16, FirstRowTop));
    headingButton = AddGlyphButton("headingButton", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(56, FirstRowTop));
    copyTextButton = AddGlyphButton("copyTextButton", QStringLiteral("Kopier teksten til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(112, FirstRowTop));
    copyPictureButton = AddGlyphButton("copyPictureButton", QStringLiteral("Kopier tekst og tegninger til Klippebordet"),
                                  PictureCopyIcon(Glyph::Theory), QPoint(152, FirstRowTop));

    textPane = AddTextPane(this);
    pictureScroller = AddPictureArea(this, &TheoryBitmap, false, pictureView);
    SetLeastPicture(pictureScroller, QSize(MinPictureWidth, MinTheoryChartHeight));

    connect(printButton, &QToolButton::clicked, this, &TheoryWindow::PrintClicked);
    connect(headingButton, &QToolButton::clicked, this, &TheoryWindow::HeadingClicked);
    connect(copyTextButton, &QToolButton::clicked, this, &TheoryWindow::CopyTextClicked);
    connect(copyPictureButton, &QToolButton::clicked, this, &TheoryWindow::CopyPictureClicked);

    compareButton = new QPushButton(QStringLiteral("&Sammenlign med en simuleret serie"), this);
    compareButton->setObjectName("compareButton");
    compareButton->setToolTip(
        QStringLiteral("Træk en ny serie af samme størrelse fra modellen og vis den ved siden af seriens"));
    compareButton->adjustSize();
    compareButton->move(200, FirstRowTop + (GlyphButtonHeight - compareButton->height()) / 2);
    connect(compareButton, &QPushButton::clicked, this, &TheoryWindow::CompareWithSimulated);

    eventLabel = AddPanelLabel("eventLabel", QStringLiteral("Hændelse:"), QPoint(16, SecondRowTop + 4));
    eventKindBox = new QComboBox(panel);
    eventKindBox->setObjectName("eventKindBox");
    eventKindBox->addItems({QStringLiteral("højst"), QStringLiteral("mindst")});
    eventKindBox->setGeometry(126, SecondRowTop, 96, 26);
    eventKindBox->setToolTip(QStringLiteral("Hændelsen, hvis relative hyppighed følges gennem serien"));
    eventLabel->setBuddy(eventKindBox);
    limitField = AddPanelField("limitField", 6, QRect(230, SecondRowTop, 80, 26));
    limitField->setToolTip(QStringLiteral("x i hændelsen"));
    levelLabel = AddPanelLabel("levelLabel", QStringLiteral("Signifikansniveau:"), QPoint(340, SecondRowTop + 4));
    levelBox = new QComboBox(panel);
    levelBox->setObjectName("levelBox");
    for (SignificanceLevel level : SignificanceLevels)
        levelBox->addItem(QString::fromStdString(LevelText(level)));
    levelBox->setGeometry(levelLabel->geometry().right() + 12, SecondRowTop, 90, 26);
    levelBox->setToolTip(QStringLiteral("Niveauet, χ²-testen laves på"));
    levelLabel->setBuddy(levelBox);
    m_level = LevelOfPercent(Platform::TestLevelPercent());
    const auto levelAt = std::find(std::begin(SignificanceLevels), std::end(SignificanceLevels), m_level);
    levelBox->setCurrentIndex(static_cast<int>(levelAt - std::begin(SignificanceLevels)));
    connect(eventKindBox, &QComboBox::currentIndexChanged, this, [this] { EventEdited(); });
    connect(limitField, &QLineEdit::textChanged, this, [this] { EventEdited(); });
    connect(levelBox, &QComboBox::currentIndexChanged, this, &TheoryWindow::LevelChosen);

    setTabOrder(printButton, headingButton);
    setTabOrder(headingButton, copyTextButton);
    setTabOrder(copyTextButton, copyPictureButton);
    setTabOrder(copyPictureButton, compareButton);
    setTabOrder(compareButton, eventKindBox);
    setTabOrder(eventKindBox, limitField);
    setTabOrder(limitField, levelBox);
    setTabOrder(levelBox, closeButton);
    setTabOrder(closeButton, pictureScroller);
    InstallKeys();

    m_bitmapCanvas = std::make_unique<QtCanvas>(&TheoryBitmap);
}

TheoryWindow::~TheoryWindow() = default;

void TheoryWindow::resizeEvent(QResizeEvent* event)
{
    AnalysisWindow::resizeEvent(event);
    // Both parts scroll: the text to its test's conclusion, the charts one
    // below the other.
    const int body = std::max(0, height() - TopPanelHeight);
    // A line as the text's layout sets it, a little more than the font's.
    const QTextDocument* text = textPane->document();
    const qreal line = text->documentLayout()->blockBoundingRect(text->firstBlock()).height();
    const int textWanted = static_cast<int>(std::ceil(TextLinesWanted * line + 2 * text->documentMargin())) +
        2 * textPane->frameWidth();
    // Zoomed in, a chart needs more room to be drawn larger, as long as
    // the text keeps half the lines it wants.
    const int textKept = static_cast<int>(std::ceil(TextLinesWanted / 2 * line));
    // A window too low for both (stood side by side with others) shares its
    // room between them rather than leave the text no line at all.
    const int leastChartView = body < textKept + MinChartView
        ? body / 2
        : std::max(MinChartView,
                   std::min(static_cast<int>(MinChartView * std::max<qreal>(ZoomFactor(), 1)), body - textKept));
    const int chartView =
        std::min(body, std::clamp(body - textWanted, leastChartView, std::max({ChartView, body / 2, leastChartView})));
    const int textBottom = TopPanelHeight + body - chartView;
    textPane->setGeometry(0, TopPanelHeight, width(), textBottom - TopPanelHeight);
    pictureScroller->setGeometry(0, textBottom, width(), std::max(0, height() - textBottom));
    if (isVisible())
        DrawCharts();
}

void TheoryWindow::showEvent(QShowEvent* event)
{
    AnalysisWindow::showEvent(event);
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous())
        BuildTheory();
}

void TheoryWindow::closeEvent(QCloseEvent* event)
{
    event->accept(); // hidden, not destroyed
}

void TheoryWindow::BuildTheory()
{
    const Lesson& lesson = Parts().lesson;
    // An event chosen for another model means nothing for this one.
    if (m_eventModelCode != lesson.CurrentModel().Code)
        m_event.reset();
    Report = BuildTheoryReport(lesson.CurrentModel(), lesson.CurrentSeries(), lesson.HasSeries(), m_workspace,
                               TheoryChoices{m_event, m_level});
    Description = ModelDescriptionLines(lesson.CurrentModel());
    m_comparison.reset();
    ComposeLines();
    compareButton->setEnabled(Report.Valid);
    ShowEvent();
    ShowLines();
    DrawCharts();
}

void TheoryWindow::CompareWithSimulated()
{
    if (!Report.Valid)
        return;
    if (!m_generator)
        m_generator = Generator::FromClock();
    const Series simulated = DrawFromDistribution(Report.Exact, Report.Runs, *m_generator);
    m_comparison =
        BuildTheoryReport(Report.Model, simulated, true, m_workspace, TheoryChoices{Report.Event.Event, m_level});
    const int comparisonLine = ComposeLines();
    ShowLines();
    DrawCharts();
    // What was asked for in view: the comparison's text and its bars.
    textPane->verticalScrollBar()->setValue(comparisonLine);
    pictureScroller->verticalScrollBar()->setValue(qRound(m_comparisonTop * PictureFactor()));
}

int TheoryWindow::ComposeLines()
{
    Blocks = TheoryBlocks(Report);
    // The text pane shows one blank line before the report's lines.
    const int comparisonLine = static_cast<int>(JoinedBlocks(Blocks).size()) + 1;
    if (m_comparison) {
        StringList comparison = ComparisonLines(Report, *m_comparison);
        comparison.push_back(" ");
        Blocks.push_back(std::move(comparison));
    }
    Lines = JoinedBlocks(Blocks);
    return comparisonLine;
}

void TheoryWindow::ShowEvent()
{
    const QSignalBlocker kind(eventKindBox);
    const QSignalBlocker limit(limitField);
    eventKindBox->setEnabled(Report.HasTheory);
    limitField->setEnabled(Report.HasTheory);
    if (!Report.HasTheory)
        return;
    eventKindBox->setCurrentIndex(Report.Event.Event.Kind == CoverageEventKind::AtMost ? 0 : 1);
    limitField->setText(QString::number(Report.Event.Event.X));
}

void TheoryWindow::EventEdited()
{
    int32_t x = 0;
    if (ReadWholeNumber(limitField->text().toStdString(), x))
        ChooseEvent(x);
}

void TheoryWindow::TakeEventLimit(int x)
{
    {
        // The field shows it; the event is set here, whatever the text reads.
        const QSignalBlocker limit(limitField);
        limitField->setText(QString::number(x));
    }
    ChooseEvent(x);
}

void TheoryWindow::ChooseEvent(int x)
{
    const CoverageEventKind kind =
        eventKindBox->currentIndex() == 0 ? CoverageEventKind::AtMost : CoverageEventKind::AtLeast;
    m_event = CoverageEvent{kind, x};
    m_eventModelCode = Parts().lesson.CurrentModel().Code;
    // A hidden window builds its report with the event when it opens.
    if (!isVisible() || !Report.HasTheory)
        return;
    SetEvent(Report, *m_event);
    ComposeLines();
    ShowLines(true);
    DrawCharts();
}

void TheoryWindow::FillSettings(LessonContent& content) const
{
    TheorySettings settings;
    if (m_event && m_eventModelCode == content.CurrentModel.Code)
        settings.Event = m_event;
    settings.Level = m_level;
    content.Theory = settings;
}

void TheoryWindow::TakeSettings(const LessonContent& content)
{
    const TheorySettings settings =
        content.Theory.value_or(TheorySettings{std::nullopt, LevelOfPercent(Platform::TestLevelPercent())});
    m_event = settings.Event;
    m_eventModelCode = content.CurrentModel.Code;
    m_level = settings.Level;
    // The lesson's level is not one the user chose here: the remembered one stays.
    const QSignalBlocker blocker(levelBox);
    const auto levelAt = std::find(std::begin(SignificanceLevels), std::end(SignificanceLevels), m_level);
    levelBox->setCurrentIndex(static_cast<int>(levelAt - std::begin(SignificanceLevels)));
}

void TheoryWindow::LevelChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(SignificanceLevels)))
        return;
    m_level = SignificanceLevels[index];
    Platform::RememberTestLevelPercent(LevelPercent(m_level));
    SetTestLevel(Report, m_level);
    if (m_comparison)
        SetTestLevel(*m_comparison, m_level);
    ComposeLines();
    ShowLines(true);
}

bool TheoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != limitField || event->type() != QEvent::KeyPress)
        return AnalysisWindow::eventFilter(watched, event);
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
        return false;
    // Only digits go in; the event follows each change of the field.
    return key == '\r' || !KeyInSet(DigitKeys, key);
}

void TheoryWindow::LessonChanged(LessonChange change)
{
    // The heading appears only on printouts and copies, which read it then;
    // every other change, an opened lesson too, rebuilds the report.
    if (!isVisible() || change == LessonChange::Heading)
        return;
    BuildTheory();
}

void TheoryWindow::ShowLines(bool keepPlace)
{
    const int place = textPane->verticalScrollBar()->value();
    QStringList lines;
    for (const std::string& line : TheoryMemoLines(Lines))
        lines << QString::fromStdString(line);
    textPane->setPlainText(lines.join(QLatin1Char('\n')));
    if (keepPlace)
        textPane->verticalScrollBar()->setValue(place);
}

void TheoryWindow::DrawCharts()
{
    // In the picture's units, at the zoom.
    const int border = 2 * pictureScroller->frameWidth();
    const int width = std::max(MinPictureWidth, PictureLength(pictureScroller->width() - border - 20, 0));
    // Measured on a scrap of the same resolution: the bitmap may not exist yet.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsBold);
    // As high as the view, so one chart is seen whole, up to the full height.
    const int viewHeight = PictureLength(pictureScroller->height() - 2 * pictureScroller->frameWidth(), 0);
    const int chartHeight = std::clamp(viewHeight, MinTheoryChartHeight, TheoryChartHeight);
    const int chartsHeight = TheoryChartsHeight(measure, chartHeight);
    // The simulated series' bars follow the lesson's charts, under a caption.
    const int captionHeight = ComparisonCaptionHeight(measure);
    const int comparisonHeight = m_comparison ? captionHeight + chartHeight : 0;
    const QSize size(width, chartsHeight + comparisonHeight);
    if (TheoryBitmap.deviceIndependentSize().toSize() != size || TheoryBitmap.devicePixelRatio() != PictureRatio())
        TheoryBitmap = AnalysisPicture(size, PictureRatio());
    else
        TheoryBitmap.fill(Qt::white);
    m_bitmapCanvas->SetImage(&TheoryBitmap);
    SetAnalysisChartFont(*m_bitmapCanvas, fsBold);
    m_comparisonTop = chartsHeight;
    if (m_comparison)
        DrawComparedTheoryCharts(*m_bitmapCanvas, Report, *m_comparison, width, chartHeight);
    else
        DrawTheoryCharts(*m_bitmapCanvas, Report, 0, width, chartHeight);
    pictureView->SetScale(PictureFactor());
    pictureView->resize((QSizeF(size) * PictureFactor()).toSize());
    pictureView->update();
}

// ------------------------------------------------------ print and copy

void TheoryWindow::PrintClicked()
{
    QtPrintTarget printer(Parts().printer);
    ::PrintTheory(printer, Parts().lesson.Heading(), Description, Blocks, Report, AskPrinterOf(this, Parts().printer));
}

void TheoryWindow::HeadingClicked() { Platform::ExecModal(&Parts().headingDialog); }

void TheoryWindow::CopyTextClicked()
{
    QtClipboardTarget clipboard(&Parts().clipboardCarrier, nullptr);
    clipboard.PutText(TheoryCopyLines(Parts().lesson.Heading(), Lines));
}

QImage TheoryWindow::TheoryPicture() const
{
    // Measured first on a scrap of the same resolution, then drawn.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsNone);
    // As wide as the charts at 100 %, whatever the zoom.
    const int width = std::max(MinPictureWidth, pictureScroller->width() - 2 * pictureScroller->frameWidth() - 20);
    QImage picture = AnalysisPicture(QSize(width, TheoryPictureHeight(measure, static_cast<int>(Lines.size()))));
    QtCanvas canvas(&picture);
    SetAnalysisChartFont(canvas, fsNone);
    DrawTheoryPicture(canvas, width, Parts().lesson.Heading(), Lines, Report);
    return picture;
}

void TheoryWindow::CopyTheoryPicture() { Platform::CopyImageToClipboard(TheoryPicture()); }

void TheoryWindow::CopyPictureClicked() { CopyTheoryPicture(); }
