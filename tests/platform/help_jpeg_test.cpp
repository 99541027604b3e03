#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Jpeg.h"
#include "platform/Resources.h"

namespace {

QByteArray TitleJpegBytes()
{
    QFile file(QStringLiteral(":/assets/title.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray EncodeWithQt(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.write(image);
    return bytes;
}

int MaxChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QWidget* HelpWindow()
{
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("HelpWindow")) {
            if (found)
                return nullptr; // more than one help window is a fault of its own
            found = w;
        }
    }
    return found;
}

bool HelpWindowVisible()
{
    QWidget* window = HelpWindow();
    return window && window->isVisible();
}

} // namespace

class HelpJpegTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitZorvelResources(); }

    void cleanup()
    {
        Platform::SetMessageHook(nullptr);
        Platform::SetHelpHook(nullptr);
        if (QWidget* window = HelpWindow())
            window->close();
    }

    void titlePictureIsTheFixedSize()
    {
        const QImage title = LoadTitlePicture();
        QVERIFY(!title.isNull());
        QCOMPARE(title.size(), QSize(270, 220));
    }

    // Our decoder against the toolkit's own reader of the same bytes: same
    // colours, so no channel order or row stride mistakes.
    void titlePictureMatchesAReferenceDecoder()
    {
        const QByteArray bytes = TitleJpegBytes();
        QVERIFY(!bytes.isEmpty());
        const QImage reference = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
        if (reference.isNull())
            QSKIP("no reference JPEG reader in this toolkit build");
        const QImage ours = DecodeJpeg(bytes);
        QCOMPARE(ours.size(), reference.size());
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                worst = std::max(worst, MaxChannelDifference(ours.pixel(x, y), reference.pixel(x, y)));
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
    }

    void decodesColourAndGreyImages_data()
    {
        QTest::addColumn<QImage>("source");
        QImage colour(48, 32, QImage::Format_RGB32);
        colour.fill(QColor(0, 0, 255));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                colour.setPixel(x, y, qRgb(255, 0, 0));
        for (int y = 16; y < 32; ++y)
            for (int x = 24; x < 48; ++x)
                colour.setPixel(x, y, qRgb(0, 200, 0));
        QTest::newRow("colour") << colour;
        QImage grey(40, 24, QImage::Format_Grayscale8);
        grey.fill(40);
        for (int y = 0; y < 24; ++y)
            for (int x = 24; x < 40; ++x)
                grey.setPixel(x, y, qRgb(220, 220, 220));
        QTest::newRow("grey") << grey;
    }

    void decodesColourAndGreyImages()
    {
        QFETCH(QImage, source);
        const QByteArray bytes = EncodeWithQt(source);
        if (bytes.isEmpty())
            QSKIP("no JPEG writer in this toolkit build");
        QString error = QStringLiteral("not cleared");
        const QImage decoded = DecodeJpeg(bytes, &error);
        QVERIFY(!decoded.isNull());
        QVERIFY(error.isEmpty());
        QCOMPARE(decoded.size(), source.size());
        // Sample away from the block edges where JPEG blurs the colours.
        const QImage expected = source.convertToFormat(QImage::Format_RGB32);
        for (const QPoint p : {QPoint(4, 4), QPoint(source.width() - 5, 4), QPoint(4, source.height() - 5),
                               QPoint(source.width() - 5, source.height() - 5)}) {
            QVERIFY2(MaxChannelDifference(decoded.pixel(p), expected.pixel(p)) <= 8,
                     qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void brokenDataGivesANullImageAndAnError_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray title = TitleJpegBytes();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is no picture at all");
        QTest::newRow("start marker then rubbish") << QByteArray("\xFF\xD8\xFF\xC0\x00\x05\x01\x02", 8);
        QTest::newRow("header only") << title.left(600);
        QTest::newRow("cut in the middle") << title.left(title.size() / 2);
    }

    void brokenDataGivesANullImageAndAnError()
    {
        QFETCH(QByteArray, data);
        QString error;
        const QImage image = DecodeJpeg(data, &error);
        QVERIFY(image.isNull());
        QVERIFY(!error.isEmpty());
        // Without an error text wanted the result is the same.
        QVERIFY(DecodeJpeg(data).isNull());
    }

    void programIconIsThere()
    {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(33, 33).isNull());
    }

    void helpOpensAtTheFirstTopic_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("as the program names it") << QStringLiteral("Zorvel123.HLP");
        QTest::newRow("other case") << QStringLiteral("zorvel123.hlp");
        QTest::newRow("with a folder") << QStringLiteral("C:\\Programmer\\ZORVEL123.HLP");
    }

    void helpOpensAtTheFirstTopic()
    {
        QFETCH(QString, file);
        int messages = 0;
        Platform::SetMessageHook([&](const QString&, const QString&) { ++messages; });
        Platform::SetHelpFile(file);
        QCOMPARE(Platform::HelpFile(), file);

        Platform::ShowHelp(0);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Zorvel123 - Hjælp"));
        auto* browser = window->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY(browser->source().path().endsWith(QStringLiteral("Zorvel123.html")));
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Zorvel 123")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Søjlediagram")));
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QCOMPARE(messages, 0);
    }

    // A second request while the reader has scrolled on goes back to the
    // first topic in the same window.
    void helpAgainReturnsToTheFirstTopic()
    {
        Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
        Platform::ShowHelp(0);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        auto* browser = window->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        browser->scrollToAnchor(QStringLiteral("taster"));
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);

        Platform::ShowHelp(0);
        QCOMPARE(HelpWindow(), window);
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    void missingDocumentGivesOneMessageAndNoWindow()
    {
        QStringList texts;
        QStringList captions;
        Platform::SetMessageHook([&](const QString& text, const QString& caption) {
            texts << text;
            captions << caption;
        });
        Platform::SetHelpFile(QStringLiteral("Andet.HLP"));
        Platform::ShowHelp(0);
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains(QStringLiteral("Andet.HLP")));
        QVERIFY(!captions.first().trimmed().isEmpty());
        QVERIFY(!HelpWindowVisible());

        // The program goes on: the right name works afterwards.
        Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
        Platform::ShowHelp(0);
        QCOMPARE(texts.size(), 1);
        QVERIFY(HelpWindowVisible());
    }

    void hookSeesFileAndContextInstead()
    {
        QString seenFile;
        int seenContext = -1;
        int calls = 0;
        int messages = 0;
        Platform::SetMessageHook([&](const QString&, const QString&) { ++messages; });
        Platform::SetHelpHook([&](const QString& file, int context) {
            seenFile = file;
            seenContext = context;
            ++calls;
        });
        Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
        Platform::ShowHelp(0);
        QCOMPARE(calls, 1);
        QCOMPARE(seenFile, QStringLiteral("Zorvel123.HLP"));
        QCOMPARE(seenContext, 0);
        QVERIFY(!HelpWindowVisible());

        // A name without a document goes to the hook too, without a message.
        Platform::SetHelpFile(QStringLiteral("Andet.HLP"));
        Platform::ShowHelp(7);
        QCOMPARE(calls, 2);
        QCOMPARE(seenFile, QStringLiteral("Andet.HLP"));
        QCOMPARE(seenContext, 7);
        QCOMPARE(messages, 0);
    }
};

QTEST_MAIN(HelpJpegTest)
#include "help_jpeg_test.moc"
