// The pictures at the screen's device pixel ratio: run once at ratio 1 and
// once with QT_SCALE_FACTOR=2. The charts are computed in the logical pixels
// the windows use, and drawn with the screen's pixels, not blown up.
#include <QtTest>

#include "platform/qtcanvas.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"

class HighDpiTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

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
        QCOMPARE(g_resultsWindow->devicePixelRatioF(), ratio);
        program.AnswerModel("20", "4", "", true);
        g_mainWindow->model2Action->trigger();
        program.AnswerCount(300);
        ProgramUnderTest::Click(g_resultsWindow->newRunButton);
        ProgramUnderTest::Click(g_resultsWindow->barChartButton);

        const QImage& bitmap = g_resultsWindow->PictureBitmap;
        QCOMPARE(bitmap.devicePixelRatio(), ratio);
        QCOMPARE(bitmap.size(), g_resultsWindow->size() * ratio);
        // Geometry stays in logical pixels.
        QCOMPARE(BarPlotRight, g_resultsWindow->width() - 50);
        QVERIFY(DarkNear(bitmap, BarPlotLeft, (BarPlotTop + BarAxisY) / 2)); // the per-cent axis
        QVERIFY(DarkNear(bitmap, (BarPlotLeft + BarPlotRight) / 2, BarAxisY)); // the x axis
        // Text is as high in logical pixels as on a 96-dpi screen.
        QImage plain = QtCanvas::ScreenImage(QSize(100, 100), 1);
        QtCanvas reference(&plain);
        reference.Font = PictureCanvas->Font;
        QCOMPARE(PictureCanvas->TextHeight("Wg"), reference.TextHeight("Wg"));
        QCOMPARE(PictureCanvas->TextWidth("Zorvel"), reference.TextWidth("Zorvel"));

        // The reading line by mouse, in logical pixels, lands where it is drawn.
        const int y = (BarPlotTop + BarAxisY) / 2 + 3;
        QTest::mouseClick(g_resultsWindow->pictureView, Qt::LeftButton, {}, QPoint(300, y));
        QCOMPARE(BarMarkerY, y);
        QVERIFY(DarkNear(bitmap, BarPlotRight - 5, y));

        ProgramUnderTest::Trigger(g_mainWindow->trialRunAction);
        QCOMPARE(g_resultsWindow->PictureBitmap.devicePixelRatio(), ratio);
    }

    void statisticsChartAtTheScreensRatio()
    {
        const qreal ratio = ExpectedRatio();
        program.AnswerModel("100", "30", "20");
        g_mainWindow->model1Action->trigger();
        program.AnswerCount(200);
        ProgramUnderTest::Click(g_resultsWindow->newRunButton);
        ProgramUnderTest::Click(g_resultsWindow->statisticsButton);
        QVERIFY(g_statisticsWindow->isVisible());
        QCOMPARE(g_statisticsWindow->StatBitmap.devicePixelRatio(), ratio);
        QCOMPARE(g_statisticsWindow->StatBitmap.size(), g_statisticsWindow->pictureView->size() * ratio);
        QCOMPARE(StatAxisY, g_statisticsWindow->pictureView->height() - 50);
        g_statisticsWindow->close();
    }
};

QTEST_MAIN(HighDpiTest)
#include "hidpi_test.moc"
