/*
 * Checks the JPEG decoder, the built-in title picture and icon, and the help window. Most JPEG
 * cases are made at run time: a picture is encoded, its marker segments are located, and the bytes
 * are then cut, repeated or given another size. DecodeJpeg must answer with the picture or with an
 * error text naming the reason. Help cases set the file name before calling ShowHelp, since
 * Platform keeps the name and the hooks from call to call. Between tests the hooks are removed and
 * the help window is closed, so one test does not steer the next.
 */
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/jpeg.h"
#include "platform/resources.h"
#include "shell/helpcontexts.h"

namespace {

QByteArray TitleJpegBytes()
{
    QFile file(QStringLiteral(":/assets/title.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Quality 100 keeps the coding loss small enough for the tolerance of 8 a channel below. Without a
// JPEG writer in Qt nothing is written and the array stays empty, which makes the caller skip.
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

// The worst of the three colour channels counts, not their sum, and alpha is left out: (255,0,0)
// against (250,3,0) gives 5.
int MaxChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// --- JPEG files made for the cases below ---------------------------------------

enum class Coding { Baseline, Progressive, Arithmetic, ScanPerComponent };

// pub must stay the first member: libjpeg holds just its address, and EncodeErrorExit casts that
// back to the whole struct to reach jump.
struct EncodeErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its own handler ends the program. This one
// jumps back into Compress, which then returns false.
void EncodeErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<EncodeErrors*>(info->err)->jump, 1);
}

// Trivial locals only between setjmp and longjmp.
bool Compress(jpeg_compress_struct* cinfo, EncodeErrors* errors, const QImage* rgb, Coding coding, unsigned char** out,
              unsigned long* size)
{
    // One entry a colour component, with all 64 coefficients at full precision, so the file is
    // sequential but has three scans instead of one interleaved scan. Static because scan_info
    // keeps the pointer.
    static const jpeg_scan_info OneScanPerComponent[3]
        = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
    // Set before the first libjpeg call here, so an error in a later one lands at this point with
    // the value 1. Cleaning up is left to the caller, on both paths.
    if (setjmp(errors->jump))
        return false;
    jpeg_create_compress(cinfo);
    // out is null and size 0 on entry, so libjpeg allocates the buffer with malloc and the caller
    // must free it.
    jpeg_mem_dest(cinfo, out, size);
    cinfo->image_width = static_cast<JDIMENSION>(rgb->width());
    cinfo->image_height = static_cast<JDIMENSION>(rgb->height());
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    // Needs in_color_space set first, and resets the scan script and the coding choices, so the
    // settings that depend on coding come after it.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, 90, TRUE);
    if (coding == Coding::Progressive)
        jpeg_simple_progression(cinfo);
    if (coding == Coding::Arithmetic)
        cinfo->arith_code = TRUE;
    if (coding == Coding::ScanPerComponent) {
        cinfo->scan_info = OneScanPerComponent;
        cinfo->num_scans = 3;
    }
    jpeg_start_compress(cinfo, TRUE);
    // jpeg_write_scanlines moves next_scanline on, which ends the loop. Rows are fetched one by
    // one because QImage pads them to four bytes: 270 pixels take 810 bytes, but the next row
    // starts after 812.
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb->constScanLine(static_cast<int>(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

// The picture written by libjpeg itself, for the codings the toolkit's
// writer does not offer. Empty when this libjpeg cannot write it.
QByteArray EncodeWithLibjpeg(const QImage& image, Coding coding)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    EncodeErrors errors;
    // The order matters: jpeg_std_error fills in all handlers, so error_exit is replaced after it,
    // and err must be set before jpeg_create_compress can report anything.
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = EncodeErrorExit;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // out and size live here and are passed by address: locals of Compress changed after setjmp
    // would have no reliable value after the jump.
    const bool ok = Compress(&cinfo, &errors, &rgb, coding, &out, &size);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    // The array above holds its own copy. After a failure out may still be null, which free
    // accepts.
    std::free(out);
    return bytes;
}

int Byte(const QByteArray& bytes, qsizetype at)
{
    // char may be signed, and 0xFF would then read as -1 and match no marker.
    return static_cast<unsigned char>(bytes[at]);
}

// Where each marker segment of a well-formed file starts, up to the end
// marker, with its marker code; the picture data after a scan header is
// stepped over.
QList<QPair<qsizetype, int>> Segments(const QByteArray& bytes)
{
    QList<QPair<qsizetype, int>> segments;
    qsizetype pos = 2;
    while (pos + 4 <= bytes.size() && Byte(bytes, pos) == 0xFF) {
        const int marker = Byte(bytes, pos + 1);
        if (marker == 0xD9)
            break;
        segments.append({pos, marker});
        // The length counts its own two bytes but not the marker, hence the 2: a segment FF DD 00
        // 04 with two data bytes is 6 bytes long.
        pos += 2 + (Byte(bytes, pos + 2) << 8 | Byte(bytes, pos + 3));
        if (marker == 0xDA) {
            // Picture data ends at the first marker that is no stuffed zero or restart.
            while (pos + 1 < bytes.size()
                   && !(Byte(bytes, pos) == 0xFF && Byte(bytes, pos + 1) != 0
                        && (Byte(bytes, pos + 1) < 0xD0 || Byte(bytes, pos + 1) > 0xD7)))
                ++pos;
        }
    }
    return segments;
}

qsizetype LastScanStart(const QByteArray& bytes)
{
    qsizetype last = -1;
    for (const auto& [pos, marker] : Segments(bytes))
        if (marker == 0xDA)
            last = pos;
    return last;
}

// The same file with another picture size in its frame header.
QByteArray WithSize(QByteArray bytes, int width, int height)
{
    for (const auto& [pos, marker] : Segments(bytes)) {
        // The frame headers are C0 to CF without C4, C8 and CC, which are the Huffman tables, a
        // reserved code and the arithmetic conditioning.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // After marker, length and the precision byte come height and then width, high byte
            // first: 65500 is written as FF DC. Overwriting in place keeps the segment positions
            // valid.
            bytes[pos + 5] = static_cast<char>(height >> 8);
            bytes[pos + 6] = static_cast<char>(height & 0xFF);
            bytes[pos + 7] = static_cast<char>(width >> 8);
            bytes[pos + 8] = static_cast<char>(width & 0xFF);
        }
    }
    return bytes;
}

QByteArray CutWithEndMarker(const QByteArray& bytes, qsizetype length)
{
    // With an end marker in place the cut file ends in the regular way, so the decoder has to
    // notice the loss in the data itself.
    return bytes.left(length) + QByteArray("\xFF\xD9", 2);
}

// Hidden top-level windows are searched too, so a closed help window may still be found, and
// visibility is asked separately.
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
    // Qt Test runs this once before the first test and before the data functions, which already
    // read the title picture from the resources.
    void initTestCase()
    {
        InitZorvelResources();
    }

    // Runs after each test and each data row, also after a failed one. The hooks refer to locals
    // of the slot that set them and must not outlive it.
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
        // Two decoders may round a little differently, so 3 a channel is allowed; red and blue
        // swapped would differ by far more wherever there is strong colour.
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                worst = std::max(worst, MaxChannelDifference(ours.pixel(x, y), reference.pixel(x, y)));
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
    }

    void decodesColourAndGreyImages_data()
    {
        QTest::addColumn<QImage>("source");
        // Red at top left, green at bottom right, blue elsewhere: the four sample points give red,
        // blue, blue and green, so a swapped channel or a picture upside down shows.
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
        // Filled beforehand, so the check below proves that a success clears the text.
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

    // Only a whole file gives a picture. Whatever is cut off, also when an end
    // marker follows the cut, gives none, and the error says why.
    void decodeGivesAPictureOnlyForWholeData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size"); // invalid: no picture
        QTest::addColumn<QString>("reason"); // part of the error text when refused

        const QByteArray title = TitleJpegBytes();
        // The decoder under test supplies the picture for the other codings, so a failure here
        // ends the data function before it adds a row.
        const QImage picture = DecodeJpeg(title);
        QVERIFY(!picture.isNull());
        const QByteArray progressive = EncodeWithLibjpeg(picture, Coding::Progressive);
        // May be empty where libjpeg is built without arithmetic coding; unlike the other two it
        // is not required, and its row is then left out.
        const QByteArray arithmetic = EncodeWithLibjpeg(picture, Coding::Arithmetic);
        const QByteArray scanPerComponent = EncodeWithLibjpeg(picture, Coding::ScanPerComponent);
        QVERIFY(!progressive.isEmpty());
        QVERIFY(!scanPerComponent.isEmpty());
        const QSize whole(270, 220);
        // A default QSize is invalid, and the test takes that as the sign that the row must be
        // refused.
        const QSize none;

        QTest::newRow("whole") << title << whole << QString();
        QTest::newRow("whole, progressive") << progressive << whole << QString();
        QTest::newRow("whole, one scan per colour") << scanPerComponent << whole << QString();
        QTest::newRow("empty") << QByteArray() << none << QStringLiteral("tomt");
        QTest::newRow("garbage") << QByteArray("GIF89a this is no picture at all") << none
                                 << QStringLiteral("Not a JPEG file");
        // The length 8 is given because the bytes contain a zero, where a plain C string would
        // end.
        QTest::newRow("start marker then rubbish")
            << QByteArray("\xFF\xD8\xFF\xC0\x00\x05\x01\x02", 8) << none << QStringLiteral("Premature end");
        QTest::newRow("header only") << title.left(600) << none << QStringLiteral("Premature end");
        QTest::newRow("truncated") << title.left(title.size() / 2) << none << QStringLiteral("Premature end");
        QTest::newRow("truncated without its end marker")
            << title.left(title.size() - 2) << none << QStringLiteral("Premature end");
        // libjpeg meets the end marker inside the picture data.
        QTest::newRow("truncated + EOI") << CutWithEndMarker(title, title.size() / 2) << none
                                         << QStringLiteral("premature end of data segment");
        QTest::newRow("truncated near the end + EOI")
            << CutWithEndMarker(title, title.size() - 40) << none << QStringLiteral("premature end of data segment");
        QTest::newRow("progressive truncated + EOI") << CutWithEndMarker(progressive, progressive.size() / 2) << none
                                                     << QStringLiteral("premature end of data segment");
        // Cut exactly before a scan: to libjpeg a file with fewer scans.
        QTest::newRow("progressive cut before its last scan + EOI")
            << CutWithEndMarker(progressive, LastScanStart(progressive)) << none << QStringLiteral("ufuldstændigt");
        QTest::newRow("one scan per colour, cut before the last + EOI")
            << CutWithEndMarker(scanPerComponent, LastScanStart(scanPerComponent)) << none
            << QStringLiteral("ufuldstændigt");
        // With a colour's scan twice, a cut before the second would pass as whole.
        const qsizetype lastScan = LastScanStart(scanPerComponent);
        QByteArray repeated = scanPerComponent;
        // Copies the last scan without the end marker and puts it in front of that marker. With
        // 1000 bytes and the scan at 900, the 98 bytes from 900 go in at 998.
        repeated.insert(repeated.size() - 2, scanPerComponent.mid(lastScan, scanPerComponent.size() - 2 - lastScan));
        QTest::newRow("one scan per colour, the last one twice")
            << repeated << none << QStringLiteral("mere end én scanning");
        // Arithmetic data may end early without a sign, so it is not read at all.
        if (!arithmetic.isEmpty())
            QTest::newRow("arithmetic truncated + EOI")
                << CutWithEndMarker(arithmetic, arithmetic.size() / 2) << none << QStringLiteral("aritmetisk");
        // Refused from the header alone, before anything is allocated: the
        // error names the size asked for, not a failed allocation.
        QTest::newRow("absurd header 65500 x 65500")
            << WithSize(title, 65500, 65500) << none << QStringLiteral("for stort (65500 x 65500");
    }

    void decodeGivesAPictureOnlyForWholeData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        QFETCH(QString, reason);
        QString error = QStringLiteral("not cleared");
        const QImage image = DecodeJpeg(data, &error);
        if (size.isValid()) {
            QCOMPARE(image.size(), size);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } else {
            QVERIFY(image.isNull());
            QVERIFY2(error.contains(reason), qPrintable(error));
            // Without an error text wanted the result is the same.
            QVERIFY(DecodeJpeg(data).isNull());
        }
    }

    // The size limits: each side at most 8192 points, the picture at most
    // 64 MiB at 4 bytes a point. A size within them is not refused for its
    // size (the title's data then does not fill it, which is another error).
    void sizeLimits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("refused");
        // 8192 x 2048 x 4 is 67108864 bytes, just 64 MiB, while 4097 x 4096 needs 16384 bytes
        // more. 8193 x 16 is small in total, so the side limit alone refuses it; 8192 x 8192 keeps
        // to the sides and fails on the total.
        QTest::newRow("8192 x 2048, exactly 64 MiB") << 8192 << 2048 << false;
        QTest::newRow("4096 x 4096, exactly 64 MiB") << 4096 << 4096 << false;
        QTest::newRow("8193 wide") << 8193 << 16 << true;
        QTest::newRow("8193 high") << 16 << 8193 << true;
        QTest::newRow("4097 x 4096, one row over") << 4097 << 4096 << true;
        QTest::newRow("8192 x 8192") << 8192 << 8192 << true;
    }

    void sizeLimits()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, refused);
        QString error;
        // No row gives a picture, so the error text alone tells a size refusal from data that do
        // not fill the frame.
        QVERIFY(DecodeJpeg(WithSize(TitleJpegBytes(), width, height), &error).isNull());
        const QString sizeRefusal = QStringLiteral("for stort (%1 x %2 ").arg(width).arg(height);
        QVERIFY2(error.contains(sizeRefusal) == refused, qPrintable(error));
    }

    void programIconIsThere()
    {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        // A QIcon made from a file name is not null even if the file cannot be read, so a pixmap
        // is asked for as well.
        QVERIFY(!icon.pixmap(33, 33).isNull());
    }

    void helpOpensAtTheFirstTopic_data()
    {
        QTest::addColumn<QString>("file");
        // Three spellings of one document: neither case nor a folder with backslashes may keep it
        // from being found.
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
        // The scroll range depends on the laid-out window, so the test waits for it to be shown
        // before it scrolls.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        browser->scrollToAnchor(QStringLiteral("taster"));
        // Proves that the view had moved; without it the 0 at the end would say nothing.
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);

        Platform::ShowHelp(0);
        QCOMPARE(HelpWindow(), window);
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    // F1 in an analysis window opens the help at that window's section:
    // its heading is the first thing in view.
    void helpOpensAtTheSectionOfTheWindow_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Statistik") << HelpStatistics << "Statistik";
        QTest::newRow("Teori") << HelpTheory << "Teori";
        QTest::newRow("Dækning") << HelpCoverage << "Dækning af 95 %-intervaller";
        QTest::newRow("Mindst/Højst x") << HelpAtMostAtLeast << "Mindst/Højst x";
        QTest::newRow("Usikkerhedsinterval") << HelpInterval << "Usikkerhedsinterval";
    }
    void helpOpensAtTheSectionOfTheWindow()
    {
        QFETCH(int, context);
        QFETCH(QString, heading);
        Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
        Platform::ShowHelp(context);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        auto* browser = window->findChild<QTextBrowser*>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The point just inside the top left corner of the view gives the text block shown first.
        // The comparison is retried until scrolling and layout have settled.
        QTRY_COMPARE(browser->cursorForPosition(QPoint(10, 10)).block().text(), heading);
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
        // Still the one message from before: the right name adds none, and the message hook is
        // still in place to count it.
        QCOMPARE(texts.size(), 1);
        QVERIFY(HelpWindowVisible());
    }

    void hookSeesFileAndContextInstead()
    {
        QString seenFile;
        int seenContext = -1;
        int calls = 0;
        int messages = 0;
        // Messages are counted as well, because the help hook stands in for the whole request:
        // even the unknown Andet.HLP must reach it without a complaint.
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
