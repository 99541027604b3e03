// Every printout stays inside the printable area the print dialog leaves,
// and never nearer than 10 mm to an edge of the paper, whatever margins the
// dialog leaves: each printout goes to a PDF file, whose pages are rendered
// (pdftoppm) and searched for ink outside the paint rectangle. The
// statistics chart's dashed line stays dashed on paper.
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "platform/printer.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

constexpr int RenderDpi = 100;
constexpr double MarginMm = 10;

// The pages of a PDF file as pictures, RenderDpi dots per inch.
QList<QImage> RenderPages(const QString& pdf, const QString& folder)
{
    const QString prefix = folder + "/page";
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(RenderDpi), "-png", pdf, prefix});
    p.waitForFinished(60000);
    QList<QImage> pages;
    QDir dir(folder);
    for (const QString& name : dir.entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        pages << QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
        QFile::remove(dir.filePath(name));
    }
    return pages;
}

bool Ink(QRgb c) { return qGray(c) < 200; }

// Where the page has ink, and whether any lies outside `inside`.
struct InkReport {
    QRect bounds;
    int outside = 0;
};

InkReport InkOf(const QImage& page, const QRect& inside)
{
    InkReport r;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (!Ink(line[x]))
                continue;
            r.bounds |= QRect(x, y, 1, 1);
            if (!inside.contains(x, y))
                ++r.outside;
        }
    }
    return r;
}

// Rows of the page that hold a long dashed line: at least 30 short runs of
// ink, over 300 pixels or more, with no gap wider than a dash's.
int DashedRows(const QImage& page)
{
    int rows = 0;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        int runs = 0, first = -1, last = -1, widestGap = 0, gap = 0;
        bool inInk = false;
        for (int x = 0; x < page.width(); ++x) {
            const bool ink = Ink(line[x]);
            if (ink) {
                if (!inInk)
                    ++runs;
                if (first < 0)
                    first = x;
                else
                    widestGap = std::max(widestGap, gap);
                last = x;
                gap = 0;
            } else {
                ++gap;
            }
            inInk = ink;
        }
        if (runs >= 30 && last - first >= 300 && widestGap <= 6)
            ++rows;
    }
    return rows;
}

} // namespace

class PaperTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    StatisticsWindow& Statistics() { return program.Main().Statistics(); }
    TheoryWindow& Theory() { return program.Main().Theory(); }
    CoverageWindow& Coverage() { return program.Main().Coverage(); }
    IntervalDialog& Interval() { return program.Main().Interval(); }
    QTemporaryDir dir;
    QString pdf;

    double marginMm = MarginMm;

    void PrintWithMargins()
    {
        Platform::SetPrintDialogHook([this](QPrinter& printer, Platform::PrintPages& pages, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
            printer.setFullPage(marginMm == 0);
            pages.WholeDocument = true;
            return true;
        });
    }

    // The paint rectangle of an A4 page with the margins, but at least 10 mm
    // from each edge, in rendered pixels, one pixel wider on each side for
    // anti-aliasing.
    QRect PaintRect(const QImage& page) const
    {
        const int m = static_cast<int>(std::max(marginMm, 10.0) / 25.4 * RenderDpi);
        return QRect(m - 1, m - 1, page.width() - 2 * m + 2, page.height() - 2 * m + 2);
    }

    // Prints by `print` and checks every page; returns the pages.
    QList<QImage> PrintAndCheck(const char* what, const std::function<void()>& print)
    {
        QFile::remove(pdf);
        print();
        if (!QFile::exists(pdf)) {
            QTest::qFail(qPrintable(QString("%1: no PDF").arg(what)), __FILE__, __LINE__);
            return {};
        }
        const QList<QImage> pages = RenderPages(pdf, dir.path());
        if (pages.isEmpty())
            QTest::qFail(qPrintable(QString("%1: no pages").arg(what)), __FILE__, __LINE__);
        for (int i = 0; i < pages.size(); ++i) {
            const QRect inside = PaintRect(pages[i]);
            const InkReport ink = InkOf(pages[i], inside);
            if (!qEnvironmentVariableIsEmpty("ZORVEL_KEEP_PAGES"))
                pages[i].save(QString("/tmp/paper-%1-%2.png").arg(what).arg(i + 1));
            if (ink.outside > 0 || ink.bounds.isEmpty())
                QTest::qFail(qPrintable(QString("%1, page %2: ink at (%3, %4)-(%5, %6), paint rect (%7, %8)-(%9, %10)")
                                            .arg(what)
                                            .arg(i + 1)
                                            .arg(ink.bounds.left())
                                            .arg(ink.bounds.top())
                                            .arg(ink.bounds.right())
                                            .arg(ink.bounds.bottom())
                                            .arg(inside.left())
                                            .arg(inside.top())
                                            .arg(inside.right())
                                            .arg(inside.bottom())),
                             __FILE__, __LINE__);
        }
        return pages;
    }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("paper.pdf");
        marginMm = MarginMm;
        PrintWithMargins();
        program.Lesson().SetHeading("Klasse 2b, hold 3 - forsøg med kugler");
    }
    void cleanup()
    {
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void everyPrintoutInsideThePaintRectangle_data()
    {
        QTest::addColumn<double>("margin");
        QTest::newRow("whole sheet") << 0.0;
        QTest::newRow("3.5 mm, the printer's own") << 3.53;
        QTest::newRow("10 mm") << 10.0;
        QTest::newRow("25 mm") << 25.0;
    }

    void everyPrintoutInsideThePaintRectangle()
    {
        QFETCH(double, margin);
        marginMm = margin;
        // A series with wide labels: shares of 20 balls, up to 60 % of them red.
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(2000);
        Results().detailedOverviewItem->trigger();
        PrintAndCheck("text", [this] { Results().printButton->click(); });

        Results().barChartButton->click();
        QVERIFY(Results().View().ChartShown);
        PrintAndCheck("barchart", [this] { Results().printButton->click(); });

        ProgramUnderTest::Trigger(Main().statisticsAction);
        const QList<QImage> statistics = PrintAndCheck("statistics", [this] { Statistics().printButton->click(); });
        // The chart's dashed line is still dashed on paper.
        QVERIFY(!statistics.isEmpty() && DashedRows(statistics.first()) > 0);
        Statistics().close();

        ProgramUnderTest::Trigger(Main().theoryAction);
        PrintAndCheck("theory", [this] { Theory().printButton->click(); });
        Theory().close();

        ProgramUnderTest::Trigger(Main().coverageAction);
        PrintAndCheck("coverage", [this] { Coverage().printButton->click(); });
        Coverage().close();

        program.answers.push_back([this](QDialog*) {
            Interval().trialsField->setText("2000");
            Interval().hitsField->setText("617");
            Interval().okButton->click();
            PrintAndCheck("interval", [this] { Interval().printButton->click(); });
            Interval().close();
        });
        ProgramUnderTest::Trigger(Main().intervalAction);
    }

    // Margins so wide that the lines of a text printout would not fit: the
    // font gets smaller instead, and every column is still on the paper.
    void aTextTooWideForTheMarginsIsPrintedSmaller()
    {
        program.ChooseModel(1, "1000", "300", "100", false);
        Main().trialRunAction->trigger(); // ten balls of four digits to a line
        marginMm = 45;
        const QList<QImage> pages = PrintAndCheck("trial-45mm", [this] { Results().printButton->click(); });
        QVERIFY(!pages.isEmpty());
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Antal røde kugler der blev udtaget"));
        // Every line keeps its ten balls, the last one in full.
        const QString firstBalls = text.section("Prøvekørsel", 1).section('\n', 2, 2).simplified();
        const QStringList balls = firstBalls.split('-');
        QCOMPARE(balls.size(), 10);
        QCOMPARE(balls.last().trimmed().toInt(), program.Lesson().LastTrial().Balls.at(9));
    }
};

QTEST_MAIN(PaperTest)
#include "paper_test.moc"
