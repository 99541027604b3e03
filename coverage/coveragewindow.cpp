/*
 * Runs and shows coverage series for the lesson's current model. A new model goes through
 * SettingsForModel, which settles the fields and keeps the exact distribution, and then Draw,
 * which makes the run, stores it in Run and shows it. Layout, picture, printing and copying all
 * read that stored Run, so they show the same series until the next draw. While the window is
 * hidden, changes of model are ignored, and showEvent catches up by comparing m_modelCode with the
 * lesson's model. An empty m_modelCode forces this settling, which is how settings from an opened
 * lesson take effect.
 */
#include "coverage/coveragewindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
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
// Shared by the window's picture and the copied one; below this width the chart is not squeezed
// further.
constexpr int MinPictureWidth = 760;

} // namespace

// The subscription is made before the widgets exist, but LessonChanged returns at once while the
// window is not visible, so an early call touches none of them.
CoverageWindow::CoverageWindow(const WindowParts& parts)
    : AnalysisWindow(parts, "CoverageWindow", QStringLiteral("Dækning af 95 %-intervaller"),
                     QSize(ClientWidth, ClientHeight), TopPanelHeight, HelpCoverage),
      m_subscription(parts.lesson, [this](LessonChange change) { LessonChanged(change); })
{
    eventLabel = AddPanelLabel("eventLabel", QStringLiteral("Hændelse:"), QPoint(16, 16));
    // The order of the items carries meaning: index 0 is read and set as AtMost and index 1 as
    // AtLeast in Draw, FillSettings and TakeSettings.
    eventKindBox = new QComboBox(panel);
    eventKindBox->setObjectName("eventKindBox");
    eventKindBox->addItems({QStringLiteral("højst"), QStringLiteral("mindst")});
    eventKindBox->setGeometry(126, 12, 96, 26);
    limitField = AddPanelField("limitField", 6, QRect(230, 12, 80, 26));
    seriesLabel = AddPanelLabel("seriesLabel", QStringLiteral("Antal serier:"), QPoint(330, 16));
    seriesField = AddPanelField("seriesField", 4, QRect(470, 12, 60, 26));
    trialsLabel = AddPanelLabel("trialsLabel", QStringLiteral("Eksperimenter i en serie:"), QPoint(16, 52));
    // This field holds the experiments in one series; seriesField holds the number of series.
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
    // The view is given the address of CoverageBitmap, so DrawPicture must replace the contents of
    // this same member and not switch to another image.
    pictureScroller = AddPictureArea(this, &CoverageBitmap, false, pictureView);
    // The series below each other scroll; across, the chart is drawn whole.
    SetLeastPicture(pictureScroller, QSize(MinPictureWidth, 0));

    connect(againButton, &QPushButton::clicked, this, &CoverageWindow::AgainClicked);
    connect(printButton, &QToolButton::clicked, this, &CoverageWindow::PrintClicked);
    connect(headingButton, &QToolButton::clicked, this, &CoverageWindow::HeadingClicked);
    connect(copyTextButton, &QToolButton::clicked, this, &CoverageWindow::CopyTextClicked);
    connect(copyPictureButton, &QToolButton::clicked, this, &CoverageWindow::CopyPictureClicked);

    // Every call places its second widget right after its first, so the calls form one chain and a
    // new widget has to be put in by changing both neighbours.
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

    // DrawPicture needs this canvas. It is reached from resizeEvent only when the window is
    // visible, which is after the constructor.
    m_bitmapCanvas = std::make_unique<QtCanvas>(&CoverageBitmap);
}

CoverageWindow::~CoverageWindow() = default;

// The panes come first because DrawPicture takes its width from pictureScroller. A hidden window
// is just laid out; showEvent draws the picture later.
void CoverageWindow::resizeEvent(QResizeEvent* event)
{
    AnalysisWindow::resizeEvent(event);
    LayOutPanes();
    if (isVisible())
        DrawPicture();
}

void CoverageWindow::LayOutPanes()
{
    // The summary is broken to the pane's width, a scroll bar kept free, and
    // the pane holds it whole where it can; the picture scrolls.
    const QFontMetrics metrics = textPane->fontMetrics();
    // The scroll bar's width is taken off even while no bar is shown, so that its appearing does
    // not make the text break differently.
    const int scrollBar = textPane->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, textPane);
    const int margins = 2 * textPane->frameWidth() + 2 * static_cast<int>(textPane->document()->documentMargin())
        + scrollBar + metrics.averageCharWidth();
    QStringList lines{QStringLiteral(" ")};
    for (const std::string& line : WrapLines(CoverageSummaryLines(Run), width() - margins, [&metrics](const std::string& s) {
             return metrics.horizontalAdvance(QString::fromStdString(s));
         }))
        lines << QString::fromStdString(line);
    const QString text = lines.join(QLatin1Char('\n'));
    // Setting the text again would reset the cursor and the scroll position, so an unchanged
    // summary is left alone.
    if (textPane->toPlainText() != text)
        textPane->setPlainText(text);

    const int body = std::max(0, height() - TopPanelHeight);
    const int shown = std::max(SummaryLines, static_cast<int>(lines.size()) + 1);
    const int summary = shown * metrics.lineSpacing() + 2 * textPane->frameWidth() + 8;
    // The text gets at most half the space under the panel. At height 1000 the body is 911; 16
    // lines of 20 pixels with a frame of 1 need 320 + 2 + 8 = 330, leaving 581 for the picture.
    // With a body of 400 the text stops at 200 and scrolls.
    const int textHeight = std::min(summary, body / 2);
    textPane->setGeometry(0, TopPanelHeight, width(), textHeight);
    pictureScroller->setGeometry(0, TopPanelHeight + textHeight, width(), body - textHeight);
}

void CoverageWindow::showEvent(QShowEvent* event)
{
    AnalysisWindow::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // the run and its picture still stand then.
    if (event->spontaneous())
        return;
    // Called for its effect alone: the generator is made here at the first showing, if it is not
    // there yet.
    RandomSource();
    // The codes differ when the model changed while the window was hidden, or when TakeSettings
    // cleared the stored one. Otherwise the old run is kept and just painted for the present size.
    if (m_modelCode != Parts().lesson.CurrentModel().Code) {
        SettingsForModel();
        Draw();
    } else {
        DrawPicture();
    }
}

// Made once and then kept, so a further run goes on in the same random sequence instead of
// starting it over.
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
    // A hidden window needs nothing here, as showEvent makes the same comparison. An opened lesson
    // whose model has the same code gets past this test only if TakeSettings has cleared
    // m_modelCode first.
    if (!isVisible() || !modelMayDiffer || m_modelCode == Parts().lesson.CurrentModel().Code)
        return;
    SettingsForModel();
    Draw();
}

// Settles the fields and the distribution but leaves Run alone, so both callers follow it with
// Draw; without that the old model's series would stay on screen.
void CoverageWindow::SettingsForModel()
{
    const Model& model = Parts().lesson.CurrentModel();
    m_modelCode = model.Code;
    // Cleared first, so a model that cannot be run leaves no distribution of the one before it.
    m_distribution.reset();
    if (model.Runnable()) {
        m_distribution = ExactDistributionOf(model, m_workspace);
        // The whole model is kept beside its distribution, because Draw compares the full model
        // and not just the code before it uses the distribution.
        m_distributionModel = model;
    }
    // The braces follow the member order of CoverageFieldTexts, limit, experiments, series, which
    // is not the order of the fields in the tab chain.
    const CoverageFieldTexts typed{limitField->text().toStdString(), trialsField->text().toStdString(),
                                   seriesField->text().toStdString()};
    const CoverageFieldTexts fields =
        CoverageFieldsForModel(typed, m_distribution ? &*m_distribution : nullptr, m_fieldsFromLesson);
    // The lesson's limit is protected for one settling; at the next model the limit is judged by
    // LimitForModel again.
    m_fieldsFromLesson = false;
    limitField->setText(QString::fromStdString(fields.Limit));
    trialsField->setText(QString::fromStdString(fields.Experiments));
    seriesField->setText(QString::fromStdString(fields.Series));
}

// Writes nothing unless the fields have been settled for the very model code being saved. Before
// the first showing, or after TakeSettings until the next settling, m_modelCode is empty and
// content.Coverage is left as it was.
void CoverageWindow::FillSettings(LessonContent& content) const
{
    if (m_modelCode.empty() || m_modelCode != content.CurrentModel.Code)
        return;
    // The last run may supply values only if it drew series for this same model.
    const bool ran = !Run.Series.empty() && Run.Model == content.CurrentModel;
    CoverageSettings settings;
    // A field that does not read or is out of range is replaced without a message: "5000"
    // experiments after a run with 200 is saved as 200, and as the default 100 if there was no
    // such run.
    const auto read = [](const QLineEdit* field, int lowest, int highest, int otherwise) {
        int32_t value = 0;
        const bool whole = ReadWholeNumber(field->text().toStdString(), value);
        return whole && value >= lowest && value <= highest ? value : otherwise;
    };
    settings.Event.Kind = eventKindBox->currentIndex() == 0 ? CoverageEventKind::AtMost : CoverageEventKind::AtLeast;
    settings.Event.X = read(limitField, 0, INT32_MAX, ran ? Run.Event.X : 0);
    settings.Experiments = read(trialsField, 1, MaxCoverageExperiments,
                                ran ? Run.Experiments : DefaultCoverageExperiments);
    settings.Series = read(seriesField, 1, MaxCoverageSeries, ran ? Run.SeriesRequested : DefaultCoverageSeries);
    content.Coverage = settings;
}

// Fills the fields but draws nothing. The drawing follows from LessonChanged or showEvent, which
// find the cleared model code different from the lesson's.
void CoverageWindow::TakeSettings(const LessonContent& content)
{
    const CoverageSettings settings = content.Coverage.value_or(CoverageSettings());
    eventKindBox->setCurrentIndex(settings.Event.Kind == CoverageEventKind::AtMost ? 0 : 1);
    // Without the lesson's own, the model's median, as for a new model.
    limitField->setText(content.Coverage ? QString::number(settings.Event.X) : QString());
    trialsField->setText(QString::number(settings.Experiments));
    seriesField->setText(QString::number(settings.Series));
    // Becomes keepLimit in SettingsForModel, so a limit from the lesson stays even where it would
    // not be a sensible limit for the model.
    m_fieldsFromLesson = content.Coverage.has_value();
    // Settled and drawn anew for the opened model, even one of the same code.
    m_modelCode.clear();
}

void CoverageWindow::AgainClicked()
{
    const CoverageFieldsCheck check = CheckCoverageFields(
        {limitField->text().toStdString(), trialsField->text().toStdString(), seriesField->text().toStdString()});
    if (check.Refused != CoverageField::None) {
        QLineEdit* field = check.Refused == CoverageField::Limit         ? limitField
                           : check.Refused == CoverageField::Experiments ? trialsField
                                                                         : seriesField;
        // The message comes before the focus is moved, so that the field has the focus and its
        // text is selected when the user returns from it.
        Platform::MessageBox(this, QString::fromUtf8(MsgOutOfRange), QString::fromStdString(check.Caption));
        field->setFocus();
        field->selectAll();
        return;
    }
    Draw();
}

void CoverageWindow::Draw()
{
    // The results of reading are not tested, since AgainClicked has checked the fields and
    // SettingsForModel has settled them before this is called. A count that did not read would
    // stay 0, outside the range a run accepts.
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
    // The kept distribution fits only the model it was worked out from. Otherwise, also for a
    // model that cannot be run, the other form of RunCoverage starts from the model alone.
    if (m_distribution && m_distributionModel == model)
        Run = RunCoverage(model, *m_distribution, event, experiments, series, RandomSource());
    else
        Run = RunCoverage(model, event, experiments, series, RandomSource());
    ShowRun();
}

// The new summary may need more or fewer lines, which moves the border between the panes, so the
// layout has to precede the picture.
void CoverageWindow::ShowRun()
{
    LayOutPanes();
    DrawPicture();
}

void CoverageWindow::DrawPicture()
{
    const int border = 2 * pictureScroller->frameWidth();
    // In the picture's units, at the zoom.
    const int width = std::max(MinPictureWidth, PictureLength(pictureScroller->width() - border - 20, 0));
    // The chart's height depends on font measures, yet the bitmap cannot be made before its height
    // is known. A one-pixel image gives a canvas to measure on, with the same font as the drawing
    // below.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsBold);
    const bool drawn = !Run.Series.empty();
    // A run without series still gets a valid picture, one unit high, on which DrawCoverageChart
    // draws nothing.
    const QSize size(width, drawn ? CoverageChartHeight(measure, static_cast<int>(Run.Series.size())) : 1);
    CoverageBitmap = AnalysisPicture(size, PictureRatio());
    // The bitmap has just been replaced, so the canvas is pointed at it again and given its font
    // before anything is drawn.
    m_bitmapCanvas->SetImage(&CoverageBitmap);
    SetAnalysisChartFont(*m_bitmapCanvas, fsBold);
    DrawCoverageChart(*m_bitmapCanvas, Run, {0, 0, size.width(), size.height()});
    pictureView->SetScale(PictureFactor());
    // The bitmap is laid out in unzoomed units and the view takes the zoomed size: 760 by 500 at a
    // factor of 1.5 gives 1140 by 750, which sets how far the area scrolls.
    pictureView->resize((QSizeF(size) * PictureFactor()).toSize());
    pictureView->update();
}

bool CoverageWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress)
        return AnalysisWindow::eventFilter(watched, event);
    char key = '\0';
    // A key that types no character is passed on to the field untouched.
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
        return false;
    // Enter in a field draws, as "Igen" does; only digits go in.
    if (key == '\r') {
        AgainClicked();
        return true;
    }
    // Returning true swallows the key, so a typed character outside DigitKeys does not reach the
    // field.
    return !KeyInSet(DigitKeys, key);
}

// ------------------------------------------------------ print and copy

void CoverageWindow::PrintClicked()
{
    const Lesson& lesson = Parts().lesson;
    QPrinter& device = Parts().printer;
    QtPrintTarget printer(device);
    // Measures text as the printer will on a picture page, before the
    // document begins, so the dialog can propose every page.
    QPainter idle;
    QtCanvas measure(&idle);
    measure.SetMetricsDevice(&device);
    // The font height is that of the picture page, so line widths and breaks are measured in the
    // units the sheets are laid out in.
    measure.SetFontPixelHeight(IsotropicPictureMapping(printer.PageWidth(), printer.PageHeight()).FontHeight);
    const AskPrintPages dialog = AskPagesOf(this, device);
    // The callback runs inside PrintCoverage after the first layout, when MaxPage holds the
    // proposed number of sheets. Its return value is the dialog's answer, and false ends the
    // printing before a document is begun.
    PrintCoverage(printer, measure, lesson.Heading(), ModelDescriptionLines(lesson.CurrentModel()), Run,
                  [this, &dialog](PrintDialogPages& pages) {
                      // The dialog keeps its page range out of sight: the
                      // count of pages is said before it.
                      const std::string notice = CoveragePrintNotice(Run, pages.MaxPage);
                      if (!notice.empty())
                          Platform::MessageBox(this, QString::fromStdString(notice), QStringLiteral("Udskriv"));
                      return dialog(pages);
                  });
}

void CoverageWindow::HeadingClicked() { Platform::ExecModal(&Parts().headingDialog); }

void CoverageWindow::CopyTextClicked()
{
    QtClipboardTarget clipboard(&Parts().clipboardCarrier, nullptr);
    // The text copy lists all series of the run, not just the misses as the printout does.
    clipboard.PutText(CopyLinesUnderHeading(Parts().lesson.Heading(), CoverageLines(Run)));
}

// Draws afresh instead of copying CoverageBitmap, because this picture also carries the heading
// and summary. The height is measured on a scrap canvas first, with the same font and width as the
// drawing; if they differed, the lines could break otherwise and no longer fit the height.
QImage CoverageWindow::CoveragePicture() const
{
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsNone);
    // As wide as the picture at 100 %, whatever the zoom.
    const int width = std::max(MinPictureWidth, pictureScroller->width() - 2 * pictureScroller->frameWidth() - 20);
    QImage picture = AnalysisPicture(QSize(width, CoveragePictureHeight(measure, width, Run)));
    QtCanvas canvas(&picture);
    SetAnalysisChartFont(canvas, fsNone);
    DrawCoveragePicture(canvas, width, Parts().lesson.Heading(), Run);
    return picture;
}

void CoverageWindow::CopyPictureClicked() { Platform::CopyImageToClipboard(CoveragePicture()); }
