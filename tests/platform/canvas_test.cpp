/*
 * Checks drawing by reading back what was drawn: pixels for a QImage, the output of pdftoppm and
 * pdftotext for PDFs, so both programs must be installed. It also checks a canvas that records its
 * calls, and the hooks that answer message boxes and modal dialogs. Qt Test runs the private slots
 * as separate tests, and a drawing test makes its own canvas. The hooks belong to Platform and
 * outlast a slot, so the slots that set one also take it off.
 */
#include <QDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QtTest>

#include "platform/dialogs.h"
#include "platform/qtcanvas.h"
#include "recordingcanvas.h"

class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    // Inverting the same pixels twice gives the first colours back. The line at y 50 crosses the
    // hatched rectangle, so more than plain white gets inverted.
    void invertedLineDrawnTwiceRestoresThePicture()
    {
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QtCanvas canvas(&image);
        canvas.Brush.Style = BrushStyle::DiagCross;
        canvas.Brush.Color = clBlue;
        canvas.Rectangle(20, 10, 120, 100);
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = clWhite;
        canvas.TextOut(5, 5, "Søjle 12");
        const QImage before = image.copy();

        canvas.Pen.Mode = PenMode::Not;
        canvas.Line(10, 50, 190, 50);
        QVERIFY(image != before);
        QCOMPARE(image.pixelColor(30, 50), QColor(Qt::black)); // white inverted
        canvas.Line(10, 50, 190, 50);
        QVERIFY(image == before);
    }

    void linesStopBeforeTheirEndPoint()
    {
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QtCanvas canvas(&image);
        canvas.Line(10, 10, 20, 10);
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(19, 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::white));
        // Drawn upwards, so the point left out is the end of the line as called, here y 30, and
        // not the larger coordinate.
        canvas.Line(30, 40, 30, 30);
        QCOMPARE(image.pixelColor(30, 40), QColor(Qt::black));
        QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));
    }

    // On paper a unit is many printer dots. A curve that climbs one unit at a
    // time, as a running mean does over thousands of experiments, is a run of
    // straight steps of one unit; each must cover its unit, or the curve
    // prints as a row of dots. Drawn into a PDF and read back at 8 dots a unit.
    void aStaircaseOnPaperPrintsAsOneLine_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("thin") << 1;
        QTest::newRow("2 wide") << 2;
    }
    void aStaircaseOnPaperPrintsAsOneLine()
    {
        QFETCH(int, width);
        // The page has 96 dots an inch and is rendered at 96 again, so one dot becomes one pixel
        // and one unit 8 of them.
        constexpr int dots = 8, dpi = 96, steps = 20;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("steps.pdf");
        {
            // The block ends the painter and then the writer, which completes the PDF before
            // pdftoppm reads it.
            QPdfWriter writer(pdf);
            writer.setResolution(dpi);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            painter.scale(dots, dots);
            QtCanvas canvas(&painter);
            canvas.Pen.Width = width;
            int x = 5, y = 5;
            canvas.MoveTo(x, y);
            for (int step = 0; step < steps; ++step) {
                canvas.LineTo(++x, y);
                canvas.LineTo(x, ++y);
            }
        }
        QProcess render;
        // pdftoppm adds .png to the given name itself, and -singlefile keeps a page number out of
        // it, so the result is steps.png.
        render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, dir.filePath("steps")});
        QVERIFY(render.waitForFinished(10000));
        const QImage image(dir.filePath("steps.png"));
        QVERIFY(!image.isNull());
        // Every dot along each step is inked, within a dot of the line's middle.
        const auto ink = [&](int px, int py) { return qGray(image.pixel(px, py)) < 200; };
        // Step 0 runs across from unit (5,5) to (6,5), pixels 40 to 47 at row 40, then down column
        // 48 over rows 40 to 47. One pixel to either side is allowed, and a grey below 200 counts
        // as ink, so softened edges pass.
        for (int k = 0; k < steps; ++k) {
            for (int dot = 0; dot < dots; ++dot) {
                const int px = (5 + k) * dots + dot, py = (5 + k) * dots;
                QVERIFY2(ink(px, py - 1) || ink(px, py) || ink(px, py + 1),
                         qPrintable(QString("across, step %1, dot %2").arg(k).arg(dot)));
                const int qx = (6 + k) * dots, qy = (5 + k) * dots + dot;
                QVERIFY2(ink(qx - 1, qy) || ink(qx, qy) || ink(qx + 1, qy),
                         qPrintable(QString("down, step %1, dot %2").arg(k).arg(dot)));
            }
        }
    }

    void rectangleCoversLeftTopButNotRightBottom()
    {
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QtCanvas canvas(&image);
        canvas.Brush.Color = clRed;
        canvas.Rectangle(10, 10, 20, 30);
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black)); // outline
        QCOMPARE(image.pixelColor(19, 29), QColor(Qt::black));
        QCOMPARE(image.pixelColor(20, 29), QColor(Qt::white));
        QCOMPARE(image.pixelColor(19, 30), QColor(Qt::white));
        QCOMPARE(image.pixelColor(15, 20), QColor(Qt::red)); // fill
    }

    void textIsMeasuredInTheCurrentFont()
    {
        QImage image(400, 100, QImage::Format_RGB32);
        // 3780 dots a metre are about 96 an inch, so 12 points come to 16 pixels whatever the
        // screen's own resolution.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        QtCanvas canvas(&image);
        canvas.Font.Name = "Courier New";
        canvas.Font.Size = 12;
        canvas.Font.Style = fsBold;
        const int w = canvas.TextWidth("12345");
        QVERIFY(w > 0);
        QCOMPARE(canvas.TextWidth("1234512345"), 2 * w); // fixed pitch
        QVERIFY(canvas.TextHeight("H") >= 14);
    }

    void drawsOnAPrinterThroughItsPainter()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        {
            QPainter painter(&printer);
            QtCanvas canvas(&painter);
            canvas.Font.Name = "Courier New";
            canvas.Font.Size = 12;
            canvas.TextOut(100, 100, "Zorvel-Model Zorvel1(100,10,20,nej)");
            canvas.Line(100, 400, 2000, 400);
            QVERIFY(canvas.TextWidth("12345") > 0);
        }
        QProcess text;
        // Finding the line here shows that it was drawn as characters and not as a picture; "-"
        // sends the text to standard output.
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished(10000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("Zorvel-Model Zorvel1(100,10,20,nej)"));
    }

    // The brush is changed after the line is drawn, and the pen mode Not must still be found with
    // call 0. "rød" is four bytes but 30 wide, so the width is 10 a character, not a byte.
    // FindText must tell "rod" from "rød" and gives null when nothing matches.
    void recordingCanvasKeepsCallsWithTheirState()
    {
        RecordingCanvas rec;
        rec.Pen.Mode = PenMode::Not;
        rec.Line(1, 2, 3, 4);
        rec.Brush.Style = BrushStyle::DiagCross;
        rec.Rectangle(5, 6, 7, 8);
        rec.TextOut(9, 10, "rød");
        QCOMPARE(int(rec.Calls.size()), 3);
        QCOMPARE(rec.Calls[0].pen.Mode, PenMode::Not);
        QCOMPARE(rec.Calls[0].x2, 3);
        QCOMPARE(rec.Calls[1].brush.Style, BrushStyle::DiagCross);
        QCOMPARE(rec.TextWidth("rød"), 30);
        QVERIFY(rec.FindText("rød") != nullptr);
        QCOMPARE(rec.FindText("rød")->y1, 10);
        QVERIFY(rec.FindText("rod") == nullptr);
    }

    void messageBoxesCanBeAnsweredByATest()
    {
        QStringList seen;
        Platform::SetMessageHook([&](const QString& text, const QString& caption) {
            seen << caption + "|" + text;
        });
        Platform::MessageBox(nullptr, QStringLiteral(" Tallet er for stort. "), QStringLiteral("Fejl"));
        // Taken off before the comparison: a failing check leaves the slot at once, and the hook
        // holds a reference to the local list.
        Platform::SetMessageHook(nullptr);
        QCOMPARE(seen, QStringList{"Fejl| Tallet er for stort. "});
    }

    void modalDialogsCanBeDrivenByATest()
    {
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        bool wasVisible = false;
        // The hook runs inside ExecModal, with the dialog shown, and plays the user: accept leads
        // to the result Accepted, and close, in the second round, to Rejected.
        Platform::SetModalHook([&](QDialog* d) {
            wasVisible = d->isVisible();
            QTest::keyClicks(edit, "123");
            d->accept();
        });
        const int result = Platform::ExecModal(&dialog);
        Platform::SetModalHook(nullptr);
        QVERIFY(wasVisible);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QVERIFY(!dialog.isVisible());

        Platform::SetModalHook([](QDialog* d) { d->close(); });
        QCOMPARE(Platform::ExecModal(&dialog), int(QDialog::Rejected));
        Platform::SetModalHook(nullptr);
    }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
