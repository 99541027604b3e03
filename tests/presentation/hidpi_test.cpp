// The pictures at the screen's device pixel ratio: run once at ratio 1 and
// once with QT_SCALE_FACTOR=2. The charts are computed in the logical pixels
// the windows use, and drawn with the screen's pixels, not blown up.
#include <QtTest>

#include "platform/qtcanvas.h"
#include "presentation/barchart.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"

class HighDpiTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    StatisticsWindow& Statistics() { return program.Main().Statistics(); }

    static qreal ExpectedRatio() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0; }

    // Dark device pixels near a logical point, within a device pixel.
    static bool DarkNear(const QImage& image, int x, int y)
    {
        const qreal r = image.devicePixelRatio();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint d(int(x * r) + dx, int(y * r) + dy);
                if (image.rect().contains(d) && qGray(image.pixel(d)) < 128)
                    return true;
            }
        return false;
    }

private slots:
    void init() { program.Start(); }
    void cleanup() { program.Stop(); }

    void barChartAndTrialPictureAtTheScreensRatio()
    {
        const qreal ratio = ExpectedRatio();
        QCOMPARE(Results().devicePixelRatioF(), ratio);
        program.AnswerModel("20", "4", "", true);
        Main().model2Action->trigger();
        program.AnswerCount(300);
        ProgramUnderTest::Click(Results().newRunButton);
        ProgramUnderTest::Click(Results().barChartButton);

        const QImage& bitmap = Results().PictureBitmap;
        QCOMPARE(bitmap.devicePixelRatio(), ratio);
        QCOMPARE(bitmap.size(), Results().size() * ratio);
        // Geometry stays in logical pixels.
        const BarPlot& plot = Results().Marker().Plot;
        QCOMPARE(plot.Right, Results().width() - 50);
        QVERIFY(DarkNear(bitmap, plot.Left, (plot.Top + plot.Axis) / 2)); // the per-cent axis
        QVERIFY(DarkNear(bitmap, (plot.Left + plot.Right) / 2, plot.Axis)); // the x axis
        // Text is as high in logical pixels as on a 96-dpi screen: a canvas
        // on the window's picture, in the font the chart is drawn with.
        QImage onScreen = bitmap.copy();
        QCOMPARE(onScreen.devicePixelRatio(), ratio);
        QtCanvas screen(&onScreen);
        PrepareDrawingPage(screen, 0, 0, 1, 1);
        QImage plain = QtCanvas::ScreenImage(QSize(100, 100), 1);
        QtCanvas reference(&plain);
        reference.Font = screen.Font;
        QCOMPARE(screen.TextHeight("Wg"), reference.TextHeight("Wg"));
        QCOMPARE(screen.TextWidth("Zorvel"), reference.TextWidth("Zorvel"));

        // The reading line by mouse, in logical pixels, lands where it is drawn.
        const int y = (plot.Top + plot.Axis) / 2 + 3;
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, y));
        QCOMPARE(Results().Marker().Y, y);
        QVERIFY(DarkNear(bitmap, plot.Right - 5, y));

        ProgramUnderTest::Trigger(Main().trialRunAction);
        QCOMPARE(Results().PictureBitmap.devicePixelRatio(), ratio);
    }

    void statisticsChartAtTheScreensRatio()
    {
        const qreal ratio = ExpectedRatio();
        program.AnswerModel("100", "30", "20");
        Main().model1Action->trigger();
        program.AnswerCount(200);
        ProgramUnderTest::Click(Results().newRunButton);
        ProgramUnderTest::Click(Results().statisticsButton);
        QVERIFY(Statistics().isVisible());
        QCOMPARE(Statistics().StatBitmap.devicePixelRatio(), ratio);
        QCOMPARE(Statistics().StatBitmap.size(), Statistics().pictureView->size() * ratio);
        QCOMPARE(Statistics().ChartLayout().AxisY, Statistics().pictureView->height() - 50);
        Statistics().close();
    }
};

QTEST_MAIN(HighDpiTest)
#include "hidpi_test.moc"
