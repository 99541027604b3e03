// The JPEG decoder (DecodeJpeg) on arbitrary bytes.
//
// Input: the bytes of a file.
//
// Properties: no picture exactly when there is an error text; a picture is
// RGB32 and within the size limits (each side 1..8192, at most 64 MiB at 4
// bytes a point); the same bytes always give the same picture; and a file
// that decodes stops decoding once its last scan is cut off, whether the cut
// falls at the start of that scan's data or before its header, even with an
// end marker appended after the cut. Run with -malloc_limit_mb so that a
// header that makes the decoder take a lot of memory fails as a crash.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

#include "fuzz_support.h"
#include "platform/jpeg.h"

namespace {

int Byte(const QByteArray& bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// Where the last scan header starts and where its data starts, found by
// walking the marker segments of the file up to its end marker. A file that
// decoded without a warning has this plain structure.
bool LastScan(const QByteArray& bytes, qsizetype& header, qsizetype& data)
{
    header = -1;
    qsizetype pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (Byte(bytes, pos) != 0xFF)
            return false;
        const int marker = Byte(bytes, pos + 1);
        if (marker == 0xFF) { // fill byte before a marker
            ++pos;
            continue;
        }
        if (marker == 0xD9)
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            pos += 2;
            continue;
        }
        const qsizetype length = Byte(bytes, pos + 2) << 8 | Byte(bytes, pos + 3);
        if (marker == 0xDA) {
            header = pos;
            data = pos + 2 + length;
        }
        pos += 2 + length;
        if (marker == 0xDA) {
            // The scan's data ends at the first marker that is no stuffed
            // zero and no restart marker.
            while (pos + 1 < bytes.size()
                   && !(Byte(bytes, pos) == 0xFF && Byte(bytes, pos + 1) != 0
                        && (Byte(bytes, pos + 1) < 0xD0 || Byte(bytes, pos + 1) > 0xD7)))
                ++pos;
        }
    }
    return header > 0 && data <= bytes.size();
}

std::string Text(const QString& s)
{
    return s.toStdString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QString error = QStringLiteral("not cleared");
    const QImage image = DecodeJpeg(data, &error);
    const std::string what = std::to_string(size) + " bytes: " + Text(error);

    FUZZ_CHECK(image.isNull() == !error.isEmpty(), what);
    if (image.isNull())
        return 0;

    const long long width = image.width();
    const long long height = image.height();
    FUZZ_CHECK(width >= 1 && width <= 8192 && height >= 1 && height <= 8192,
               what + std::to_string(width) + " x " + std::to_string(height));
    FUZZ_CHECK(width * height * 4 <= 64LL * 1024 * 1024, what);
    FUZZ_CHECK(image.format() == QImage::Format_RGB32, what);

    QString again;
    FUZZ_CHECK(DecodeJpeg(data, &again) == image && again.isEmpty(), "second decode: " + Text(again));

    qsizetype header = 0;
    qsizetype scanData = 0;
    if (LastScan(data, header, scanData)) {
        const QByteArray endMarker("\xFF\xD9", 2);
        for (const qsizetype cut : {scanData, header}) {
            QString cutError;
            const QImage cutImage = DecodeJpeg(data.left(cut) + endMarker, &cutError);
            FUZZ_CHECK(cutImage.isNull() && !cutError.isEmpty(),
                       "cut at " + std::to_string(cut) + " of " + std::to_string(size) + " + end marker");
        }
    }
    return 0;
}
