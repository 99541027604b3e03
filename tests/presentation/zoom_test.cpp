// The zoom of the program's views: the keys and the wheel change it in every
// window that shows a text pane or a picture, for the whole program at once,
// between its ends, and it is remembered; printouts and clipboard pictures
// stay as at 100 %, and the reading lines land where the user points.
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "lesson/exportdialog.h"
#include "lesson/ownresultsdialog.h"
#include "platform/printer.h"
#include "presentation/atmostwindow.h"
#include "shell/aboutbox.h"
#include "shell/headingdialog.h"
#include "presentation/viewzoom.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"
#include "theory/theorychart.h"
#include "theory/theorywindow.h"

namespace {

// What one window shows at the zoom: where keys and the wheel go, its text
// pane and its picture.
struct ZoomedWindow {
    QWidget* window = nullptr;
    QWidget* keys = nullptr;
    QWidget* wheel = nullptr;
    QPlainTextEdit* text = nullptr;
    const QImage* picture = nullptr;
    QScrollArea* charts = nullptr;
};

constexpr int NormalTextPixels = 16;

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    // Lives as long as the test object, so files from one data row are still there in the next;
    // the helpers remove an old file before writing a new one.
    QTemporaryDir dir;

    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    StatisticsWindow& Statistics() { return program.Main().Statistics(); }
    int Percent() { return Main().Zoom().Percent(); }

    static void CtrlKey(QWidget* target, Qt::Key key) { QTest::keyClick(target, key, Qt::ControlModifier); }
    // The turn is in eighths of a degree, Qt's unit for angleDelta. A notch of a common wheel is
    // 15 degrees, so 120; a negative turn zooms out.
    static void CtrlWheel(QWidget* target, int eighths)
    {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack
        // and its effect can be checked straight afterwards.
        QApplication::sendEvent(target, &wheel);
    }
    void ZoomTo(int percent)
    {
        Main().Zoom().SetPercent(percent);
        QCOMPARE(Percent(), percent);
    }

    // Model 2 with 300 experiments, as a bar chart.
    void ShowBarChart()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(Results().barChartButton);
        QVERIFY(Results().View().ChartShown);
    }

    ZoomedWindow Open(const QString& name)
    {
        ZoomedWindow w;
        if (name == "Resultater") {
            w = {&Main(), Results().pictureView, Results().pictureView, Results().textPage, &Results().PictureBitmap,
                 Results().pictureScroller};
        } else if (name == "Statistik") {
            ProgramUnderTest::Click(Results().statisticsButton);
            StatisticsWindow& s = Statistics();
            w = {&s, s.textPane, s.pictureView, s.textPane, &s.StatBitmap, s.pictureScroller};
        } else if (name == "Teori") {
            ProgramUnderTest::Trigger(Main().theoryAction);
            TheoryWindow& t = Main().Theory();
            w = {&t, t.pictureScroller, t.textPane->viewport(), t.textPane, &t.TheoryBitmap, t.pictureScroller};
        } else {
            ProgramUnderTest::Trigger(Main().coverageAction);
            CoverageWindow& c = Main().Coverage();
            w = {&c, c.textPane, c.pictureView, c.textPane, &c.CoverageBitmap, c.pictureScroller};
        }
        if (w.window != &Main())
            w.window->activateWindow();
        return w;
    }

    // The window at `percent`: its text at that size, its picture drawn
    // with that many device pixels to a unit; zoomed in, with fewer only
    // where its view has no room for more, and then whole across the view.
    void ExpectFollows(const ZoomedWindow& w, int percent)
    {
        QCOMPARE(Percent(), percent);
        QCOMPARE(w.text->font().pixelSize(), qRound(NormalTextPixels * percent / 100.0));
        QVERIFY2(!w.picture->isNull(), "no picture");
        const qreal ratio = w.picture->devicePixelRatio();
        if (percent <= 100) {
            QCOMPARE(ratio, percent / 100.0);
            return;
        }
        QVERIFY2(ratio > 1 && ratio <= percent / 100.0, qPrintable(QString::number(ratio)));
        if (ratio < percent / 100.0)
            QCOMPARE(w.charts->horizontalScrollBar()->maximum(), 0);
    }

    // Page 1 of the printout as a picture.
    QImage PrintedPage(const QString& pdf)
    {
        const QString stem = dir.filePath("page");
        // Each call writes the same page.png. With the old one gone, a failed conversion gives a
        // null image and not the page from the call before.
        QFile::remove(stem + ".png");
        QProcess p;
        p.start("pdftoppm", {"-r", "60", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, stem});
        p.waitForFinished(30000);
        return QImage(stem + ".png");
    }
    void PrintTo(const QString& pdf)
    {
        QFile::remove(pdf);
        // The hook runs later, when the program prints, so the path is captured by value. It takes
        // the dialog's place: a fixed A4 portrait page makes the printouts comparable, and true
        // lets the printing go on. It stays set until cleanup.
        Platform::SetPrintDialogHook([pdf](QPrinter& printer, Platform::PrintPages& pages, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            pages.WholeDocument = true;
            return true;
        });
    }

    // The per cent the bar chart's reading line stands at.
    static double BarReading(const BarMarker& m)
    {
        // Rows grow downwards, so the height above the axis is Axis - Y, and 100 % is (Axis - Top)
        // * Scale units high. With Axis 300, Top 100 and Scale 2 that is 400 units, and Y = 260
        // reads 40 * 100 / 400 = 10.
        return (m.Plot.Axis - m.Y) * 100.0 / ((m.Plot.Axis - m.Plot.Top) * m.Plot.Scale);
    }
    // The widget row of the per-cent axis' k-th tick above the axis, found
    // where the picture shows it: dark pixels just left of the axis line.
    int TickRow(int k)
    {
        const QImage& picture = Results().PictureBitmap;
        const BarPlot& plot = Results().Marker().Plot;
        const qreal unit = picture.devicePixelRatio();
        // The plot is measured in units but pixel() takes device pixels, so each position is
        // multiplied by the ratio. Five units left of the axis line, the column crosses the ticks
        // and not the line.
        const int column = qRound((plot.Left - 5) * unit);
        int found = 0;
        for (int row = qRound(plot.Axis * unit) - 1; row > qRound(plot.Top * unit); --row) {
            if (qGray(picture.pixel(column, row)) >= 128)
                continue;
            if (++found == k)
                return row;
            // Without this a tick several pixels high, as when zoomed in, would be counted once
            // for each of its rows.
            while (row > 0 && qGray(picture.pixel(column, row - 1)) < 128)
                --row; // the rest of a thick tick
        }
        return -1;
    }

    // The controls a user reads and clicks in a dialog, and its text's
    // height at 100 %: found before any zoom.
    static QList<QWidget*> Controls(QWidget* dialog)
    {
        QList<QWidget*> controls;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(dialog) || w->isWindow())
                continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QProgressBar*>(w) ||
                qobject_cast<QAbstractScrollArea*>(w)) {
                // A field's or list's own parts are not controls of their own.
                QWidget* up = w->parentWidget();
                bool inner = false;
                for (; up && up != dialog; up = up->parentWidget())
                    inner = inner || qobject_cast<QAbstractScrollArea*>(up) || qobject_cast<QComboBox*>(up) ||
                        qobject_cast<QLineEdit*>(up) || qobject_cast<QAbstractSpinBox*>(up);
                if (!inner)
                    controls << w;
            }
        }
        return controls;
    }
    static QString Named(const QWidget* w)
    {
        const QString text = qobject_cast<const QLabel*>(w) ? static_cast<const QLabel*>(w)->text()
            : qobject_cast<const QAbstractButton*>(w)       ? static_cast<const QAbstractButton*>(w)->text()
                                                            : QString();
        const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        return QString("%1 \"%2\"").arg(name, text);
    }

    // The dialog as a class sees it: whole inside the screen, text larger
    // than at 100 % by the zoom it shows at, every control inside it with
    // room for its text, and no control over another.
    static void ExpectReadable(QWidget* dialog, int normalTextHeight, int atLeast)
    {
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(dialog->objectName() + " " + QString("%1,%2 %3x%4")
                                                             .arg(dialog->frameGeometry().x())
                                                             .arg(dialog->frameGeometry().y())
                                                             .arg(dialog->frameGeometry().width())
                                                             .arg(dialog->frameGeometry().height())));
        const int percent = ViewZoom::DialogPercent(dialog);
        QVERIFY2(percent >= atLeast, qPrintable(QString::number(percent)));
        const int textHeight = QFontMetrics(dialog->font()).height();
        QVERIFY2(textHeight * 100 >= normalTextHeight * percent * 85 / 100,
                 qPrintable(QString("%1 at %2 %, %3 at 100 %").arg(textHeight).arg(percent).arg(normalTextHeight)));
        const QList<QWidget*> controls = Controls(dialog);
        QVERIFY(!controls.isEmpty());
        QList<QPair<QWidget*, QRect>> placed;
        for (QWidget* w : controls) {
            const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
            QVERIFY2(dialog->rect().contains(r), qPrintable(Named(w) + " outside the dialog"));
            const QFontMetrics metrics(w->font());
            QVERIFY2(r.height() >= metrics.height(), qPrintable(Named(w) + " lower than its text"));
            auto* label = qobject_cast<QLabel*>(w);
            auto* button = qobject_cast<QPushButton*>(w);
            if ((label && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty()) ||
                qobject_cast<QCheckBox*>(w) || (button && !button->text().isEmpty()))
                QVERIFY2(r.width() >= w->sizeHint().width() - 2,
                         qPrintable(Named(w) + QString(" cut: %1 < %2").arg(r.width()).arg(w->sizeHint().width())));
            // A glyph grows with its button rather than staying small in it.
            if (auto* glyphButton = qobject_cast<QAbstractButton*>(w); glyphButton && !glyphButton->icon().isNull())
                QVERIFY2(glyphButton->icon().actualSize(glyphButton->iconSize()) == glyphButton->iconSize(),
                         qPrintable(Named(w) + " with a small glyph"));
            for (const auto& [other, at] : placed)
                QVERIFY2(!r.intersects(at), qPrintable(Named(w) + " over " + Named(other)));
            placed.append({w, r});
        }
    }

    // Opens the dialog of that name as its command does; `look` sees it
    // while it shows.
    void OpenDialog(const QString& name, const std::function<void(QWidget*)>& look)
    {
        auto seeAndClose = [look](QDialog* d) {
            look(d);
            d->reject();
        };
        if (name == "Ny Model") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().model1Action);
        } else if (name == "Model") {
            program.answers.push_back([](QDialog* d) {
                ModelDialog& m = *static_cast<ModelDialog*>(d);
                for (QLineEdit* field : {m.ballCountField, m.redCountField, m.drawCountField})
                    field->clear();
                QTest::keyClicks(m.ballCountField, "100");
                QTest::keyClicks(m.redCountField, "30");
                QTest::keyClicks(m.drawCountField, "20");
                m.okButton->click();
            });
            program.answers.push_back([look](QDialog* d) {
                look(d);
                d->close();
            });
            ProgramUnderTest::Trigger(Main().model1Action);
        } else if (name == "Antal") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().newRunAction);
        } else if (name == "Vent") {
            Main().Progress().ShowProgress();
            look(&Main().Progress());
            Main().Progress().HideProgress();
        } else if (name == "Usikkerhedsinterval") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().intervalAction);
        } else if (name == "Mindst/Højst x") {
            program.answers.push_back(seeAndClose);
            Platform::ExecModal(&Main().AtMost());
        } else if (name == "Overskrift") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().headingAction);
        } else if (name == "Egne resultater") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().ownResultsAction);
        } else if (name == "Eksport") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().exportAction);
        } else if (name == "Om programmet") {
            program.answers.push_back(seeAndClose);
            ProgramUnderTest::Trigger(Main().aboutAction);
        } else {
            // A message box, shown for real and closed once it is up.
            Platform::SetMessageHook(nullptr);
            QTimer::singleShot(0, [look] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                        look(box);
                        box->accept();
                    }
                }
            });
            Platform::MessageBox(&Main(), QStringLiteral("Tallet er ikke indenfor grænserne."),
                                 QStringLiteral("Fejl"));
            Platform::SetMessageHook([this](const QString& text, const QString& caption) {
                program.messages << caption + "|" + text;
            });
        }
        QVERIFY2(program.answers.empty(), qPrintable(name + " did not open"));
    }

private slots:
    void init() { program.Start(); }
    void cleanup()
    {
        // The hook is shared by the whole test program. It goes before the check, since a failing
        // QVERIFY2 returns at once and would leave it to the next test.
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void keysAndWheelZoomEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Resultater", "Statistik", "Teori", "Dækning"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void keysAndWheelZoomEveryWindow()
    {
        QFETCH(QString, window);
        ShowBarChart();
        const ZoomedWindow w = Open(window);
        ExpectFollows(w, 100);
        // The keys move along fixed steps and not by a fixed amount: 100, 110, 125 going in, and
        // back over the same 110.
        CtrlKey(w.keys, Qt::Key_Plus);
        ExpectFollows(w, 110);
        CtrlKey(w.keys, Qt::Key_Plus);
        ExpectFollows(w, 125);
        CtrlKey(w.keys, Qt::Key_Minus);
        ExpectFollows(w, 110);
        // The wheel over a pane zooms the program, not the pane's own text;
        // a fine wheel's small turns add up to a notch.
        CtrlWheel(w.wheel, 120);
        ExpectFollows(w, 125);
        // Two notches in one event take two steps, 125 to 110 to 100.
        CtrlWheel(w.wheel, -240);
        ExpectFollows(w, 100);
        // Half a notch changes nothing yet but is kept; the second half completes it and gives a
        // single step, to 90.
        CtrlWheel(w.wheel, -60);
        ExpectFollows(w, 100);
        CtrlWheel(w.wheel, -60);
        ExpectFollows(w, 90);
        // Without Ctrl the wheel scrolls as before.
        QWheelEvent plain(QPointF(10, 10), w.wheel->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // A full notch forward, as above but with no modifier. If the modifier were ignored, the
        // zoom would go from 90 to 100.
        QApplication::sendEvent(w.wheel, &plain);
        ExpectFollows(w, 90);
        CtrlKey(w.keys, Qt::Key_0);
        ExpectFollows(w, 100);
        // One zoom for the whole program: the results window followed too.
        CtrlKey(w.keys, Qt::Key_Plus);
        QCOMPARE(Results().textPage->font().pixelSize(), qRound(NormalTextPixels * 1.1));
        QCOMPARE(Results().PictureBitmap.devicePixelRatio(), 1.1);
    }

    // Every dialog and message box at 150 % and 200 %, also on a 1024 x 768
    // projector: each shows at least at 150 %, whole inside the screen, with
    // its fields and buttons whole.
    void everyDialogTakesTheZoom_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("percent");
        for (const char* name : {"Ny Model", "Model", "Antal", "Vent", "Usikkerhedsinterval", "Mindst/Højst x",
                                 "Overskrift", "Egne resultater", "Eksport", "Om programmet", "Fejl"})
            for (int percent : {150, 200})
                QTest::addRow("%s at %d %%", name, percent) << QString::fromUtf8(name) << percent;
    }
    void everyDialogTakesTheZoom()
    {
        QFETCH(QString, dialog);
        QFETCH(int, percent);
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
        int normalTextHeight = 0;
        OpenDialog(dialog, [&](QWidget* d) {
            normalTextHeight = QFontMetrics(d->font()).height();
            QCOMPARE(ViewZoom::DialogPercent(d), 100);
        });
        QVERIFY(normalTextHeight > 0);
        ZoomTo(percent);
        // Where the screen has room for less, a dialog still shows at 150 %.
        const int atLeast = 150;
        bool seen = false;
        OpenDialog(dialog, [&](QWidget* d) {
            seen = true;
            ExpectReadable(d, normalTextHeight, atLeast);
        });
        QVERIFY(seen);
        // Back at 100 % the dialog is as it was.
        ZoomTo(100);
        OpenDialog(dialog, [&](QWidget* d) {
            QCOMPARE(ViewZoom::DialogPercent(d), 100);
            QCOMPARE(QFontMetrics(d->font()).height(), normalTextHeight);
        });
    }

    // Zoomed in, the bar chart is drawn for the room its view has: larger
    // than at 100 %, whole without scrolling, its axis rows (the values and
    // their per cents) under the axis in view.
    void barChartIsWholeInItsView_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {150, 200, 400})
            QTest::addRow("%d %%", percent) << percent;
    }
    void barChartIsWholeInItsView()
    {
        QFETCH(int, percent);
        // Model 1: under each value its share of the balls drawn.
        program.ChooseModel(1, "20", "6", "8", false);
        program.RunSeries(300);
        ProgramUnderTest::Click(Results().barChartButton);
        ZoomTo(percent);
        QApplication::processEvents();
        QScrollArea* scroller = Results().pictureScroller;
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroller->verticalScrollBar()->maximum(), 0);
        const QImage& picture = Results().PictureBitmap;
        const qreal unit = picture.devicePixelRatio();
        QVERIFY2(unit >= 1.4, qPrintable(QString::number(unit)));
        const QSize shown = (picture.deviceIndependentSize() * unit).toSize();
        QVERIFY2(scroller->viewport()->width() >= shown.width() && scroller->viewport()->height() >= shown.height(),
                 qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
        // Bands of dark rows below the axis line: the values, then the per cents.
        const BarPlot& plot = Results().Marker().Plot;
        int bands = 0;
        bool inBand = false;
        for (int row = qRound((plot.Axis + 3) * unit); row < picture.height(); ++row) {
            bool dark = false;
            for (int column = qRound(plot.Left * unit) + 2; column < qRound(plot.Right * unit) && !dark; ++column)
                dark = qGray(picture.pixel(column, row)) < 128;
            if (dark && !inBand)
                ++bands;
            inBand = dark;
        }
        QCOMPARE(bands, 2);
    }

    // Opened zoomed in, an analysis window lies whole on the screen and
    // draws its chart for the room of its view: never cut across, the
    // statistics chart whole, a "Teori" chart whole in its view above a
    // text that keeps its lines.
    void analysisWindowsDrawTheirChartsForTheirRoom_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("percent");
        for (const char* name : {"Statistik", "Teori", "Dækning"})
            for (int percent : {150, 200})
                QTest::addRow("%s at %d %%", name, percent) << QString::fromUtf8(name) << percent;
    }
    void analysisWindowsDrawTheirChartsForTheirRoom()
    {
        QFETCH(QString, window);
        QFETCH(int, percent);
        ShowBarChart();
        ZoomTo(percent);
        const ZoomedWindow w = Open(window);
        QApplication::processEvents();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.contains(w.window->frameGeometry()));
        auto* frame = static_cast<AnalysisWindow*>(w.window);
        QVERIFY(frame->rect().contains(frame->closeButton->geometry().translated(frame->panel->pos())));
        QCOMPARE(w.charts->horizontalScrollBar()->maximum(), 0);
        const qreal ratio = w.picture->devicePixelRatio();
        QVERIFY2(ratio >= 1 && ratio <= percent / 100.0, qPrintable(QString::number(ratio)));
        if (window == "Statistik") {
            QCOMPARE(w.charts->verticalScrollBar()->maximum(), 0);
            QVERIFY2(ratio > 1, qPrintable(QString::number(ratio)));
        }
        if (window == "Teori") {
            QVERIFY2(w.charts->viewport()->height() >= qFloor(MinTheoryChartHeight * ratio),
                     qPrintable(QString::number(w.charts->viewport()->height())));
        }
        // The text pane shows a fair part of its text; the rest scrolls.
        const int lines = w.text->viewport()->height() / QFontMetrics(w.text->font()).lineSpacing();
        QVERIFY2(lines >= 6, qPrintable(QString::number(lines)));
    }

    // A dialog that does not place itself opens in the middle of the
    // screen, not in its corner over the main window's menu.
    void dialogsOpenInTheMiddleOfTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char* name : {"Egne resultater", "Eksport", "Overskrift"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void dialogsOpenInTheMiddleOfTheScreen()
    {
        QFETCH(QString, dialog);
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
        QPoint centre;
        QRect frame;
        OpenDialog(dialog, [&](QWidget* d) {
            centre = d->geometry().center();
            frame = d->frameGeometry();
        });
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2((centre - available.center()).manhattanLength() <= 4,
                 qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(!frame.intersects(QRect(Main().menuBar()->mapToGlobal(QPoint(0, 0)), Main().menuBar()->size())));
    }

    // The keys zoom a dialog while it shows.
    void keysZoomAnOpenDialog()
    {
        program.answers.push_back([&](QDialog* d) {
            auto* m = static_cast<ModelDialog*>(d);
            const int normal = m->width();
            CtrlKey(m->ballCountField, Qt::Key_Plus);
            QCOMPARE(Percent(), 110);
            QCOMPARE(ViewZoom::DialogPercent(m), 110);
            QCOMPARE(m->width(), qRound(normal * 1.1));
            QVERIFY(m->ballCountField->geometry().right() > 292 * 1.1);
            d->reject();
        });
        ProgramUnderTest::Trigger(Main().model1Action);
        QVERIFY(program.answers.empty());
    }

    void zoomStopsAtFiftyAndFourHundred()
    {
        ShowBarChart();
        QWidget* keys = Results().pictureView;
        QSignalSpy changes(&Main().Zoom(), &ViewZoom::changed);
        for (int i = 0; i < 20; ++i)
            CtrlKey(keys, Qt::Key_Plus);
        QCOMPARE(Percent(), 400);
        const int upTo400 = changes.count();
        // Makes sure the spy has counted something; otherwise the equal counts below would also
        // hold for a signal that never comes.
        QVERIFY(upTo400 >= 5);
        CtrlKey(keys, Qt::Key_Plus);
        CtrlWheel(keys, 120);
        QCOMPARE(Percent(), 400);
        QCOMPARE(changes.count(), upTo400); // nothing announced past the end
        QCOMPARE(Results().textPage->font().pixelSize(), 4 * NormalTextPixels);
        for (int i = 0; i < 20; ++i)
            CtrlWheel(keys, -120);
        QCOMPARE(Percent(), 50);
        CtrlKey(keys, Qt::Key_Minus);
        QCOMPARE(Percent(), 50);
        QCOMPARE(Results().textPage->font().pixelSize(), NormalTextPixels / 2);
        QCOMPARE(Results().PictureBitmap.devicePixelRatio(), 0.5);
        CtrlKey(keys, Qt::Key_0);
        QCOMPARE(Percent(), 100);
        QCOMPARE(Results().textPage->font().pixelSize(), NormalTextPixels);
    }

    void zoomIsRememberedAfterARestart()
    {
        ShowBarChart();
        CtrlKey(Results().pictureView, Qt::Key_Plus);
        CtrlKey(Results().pictureView, Qt::Key_Plus);
        CtrlKey(Results().pictureView, Qt::Key_Plus);
        QCOMPARE(Percent(), 150);
        program.Restart();
        QCOMPARE(Percent(), 150);
        QCOMPARE(Results().textPage->font().pixelSize(), 24);
        ProgramUnderTest::Trigger(Main().theoryAction);
        QCOMPARE(Main().Theory().textPane->font().pixelSize(), 24);
        // Its charts zoomed in too, as far as their view has room for.
        const qreal charts = Main().Theory().TheoryBitmap.devicePixelRatio();
        QVERIFY2(charts >= 1.4 && charts <= 1.5, qPrintable(QString::number(charts)));
        // A new machine starts at 100 %.
        program.Stop();
        program.Start();
        QCOMPARE(Percent(), 100);
    }

    void printoutsAreTheSameAtAnyZoom_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Resultater", "Statistik", "Teori", "Dækning"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void printoutsAreTheSameAtAnyZoom()
    {
        QFETCH(QString, window);
        ShowBarChart();
        const ZoomedWindow w = Open(window);
        auto print = [&](const QString& file) {
            const QString pdf = dir.filePath(file);
            PrintTo(pdf);
            if (w.window == &Main())
                Results().Print();
            else
                QTest::keyClick(w.window, Qt::Key_P, Qt::ControlModifier);
            QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        };
        print("normal.pdf");
        const QImage normal = PrintedPage(dir.filePath("normal.pdf"));
        // Without this, two failed conversions would compare equal as null images.
        QVERIFY(!normal.isNull());
        ZoomTo(200);
        print("zoomed.pdf");
        QCOMPARE(PrintedPage(dir.filePath("zoomed.pdf")), normal);
        // The picture covers page 1 only, at a coarse 60 dpi, so the text is compared as well.
        QCOMPARE(PdfText(dir.filePath("zoomed.pdf")), PdfText(dir.filePath("normal.pdf")));
        ZoomTo(50);
        print("small.pdf");
        QCOMPARE(PrintedPage(dir.filePath("small.pdf")), normal);
    }

    void clipboardPicturesAreTheSameAtAnyZoom_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Resultater", "Statistik", "Teori", "Dækning"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void clipboardPicturesAreTheSameAtAnyZoom()
    {
        QFETCH(QString, window);
        ShowBarChart();
        Open(window);
        auto copy = [&] {
            // Emptied first, so a button that copies nothing gives a null image and not the
            // picture from the round before.
            QApplication::clipboard()->clear();
            if (window == "Resultater")
                ProgramUnderTest::Click(Results().copyButton);
            else if (window == "Statistik")
                Statistics().copyPictureButton->click();
            else if (window == "Teori")
                Main().Theory().copyPictureButton->click();
            else
                Main().Coverage().copyPictureButton->click();
            return QApplication::clipboard()->image();
        };
        const QImage normal = copy();
        QVERIFY(!normal.isNull());
        for (int percent : {200, 67}) {
            ZoomTo(percent);
            const QImage zoomed = copy();
            QCOMPARE(zoomed.size(), normal.size());
            QVERIFY2(zoomed == normal, qPrintable(QString::number(percent)));
        }
    }

    void barChartReadingLineLandsOnTheValuePointedAt_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {100, 200, 67, 150})
            QTest::addRow("%d %%", percent) << percent;
    }
    void barChartReadingLineLandsOnTheValuePointedAt()
    {
        QFETCH(int, percent);
        ShowBarChart();
        ZoomTo(percent);
        // The 10 % tick as the picture shows it: a click on it reads 10 %.
        const int row = TickRow(2);
        QVERIFY(row > 0);
        const qreal unit = Results().PictureBitmap.devicePixelRatio();
        // The picture's ratio is the zoom itself, so its device pixels match widget pixels one to
        // one and row serves as a widget coordinate.
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, row));
        const BarMarker& marker = Results().Marker();
        QVERIFY2(marker.Y != marker.Plot.Axis, "no reading line");
        // Within a widget pixel, which zoomed out spans more than a unit.
        const double onePixel = 100.0 / ((marker.Plot.Axis - marker.Plot.Top) * marker.Plot.Scale);
        // One unit for rounding plus the size of a widget pixel in units: 1 + 0.5 at 200 %, about
        // 1 + 1.49 at 67 %.
        const double reach = onePixel * (1 + 1 / unit);
        QVERIFY2(qAbs(BarReading(marker) - 10) <= reach, qPrintable(QString::number(BarReading(marker))));
        // The line is drawn under the pointer.
        const int column = qRound((marker.Plot.Right - 5) * unit);
        bool drawn = false;
        for (int r = row - 1; r <= row + 1; ++r)
            drawn = drawn || qGray(Results().PictureBitmap.pixel(column, r)) < 128;
        QVERIFY(drawn);
    }

    void statisticsReadingLineLandsOnTheFractilePointedAt_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {100, 200, 67})
            QTest::addRow("%d %%", percent) << percent;
    }
    void statisticsReadingLineLandsOnTheFractilePointedAt()
    {
        QFETCH(int, percent);
        ShowBarChart();
        ZoomTo(percent);
        ProgramUnderTest::Click(Results().statisticsButton);
        const StatChartLayout& chart = Statistics().ChartLayout();
        // The median's line, where the picture shows it.
        const int median = static_cast<int>(chart.Ticks.size()) - 2;
        const AxisTick tick = chart.Ticks[static_cast<size_t>(median)];
        // A widget pixel is 1 / zoom units wide: zoomed out, the click may
        // land on a neighbouring unit. Zoomed in, the chart is drawn at the
        // zoom its room allows.
        // The first widget pixel that starts inside the line's unit.
        const qreal zoom = Statistics().pictureView->Scale();
        const int x = static_cast<int>(std::ceil(tick.X * zoom - 1e-9));
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(x, 20));
        const double reach = std::max(1.0, 1 / zoom);
        QVERIFY2(qAbs(chart.MarkerX - tick.X) < reach,
                 qPrintable(QString("%1 for %2 at %3").arg(chart.MarkerX).arg(tick.X).arg(zoom)));
        const double value = (chart.MarkerX - 100) / chart.Scale + chart.AxisMin;
        QVERIFY(qAbs(value - chart.Quantiles[3]) <= reach / chart.Scale);
        Statistics().close();
    }
};

// Makes the application object and runs the slots. The moc file is included after it because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
