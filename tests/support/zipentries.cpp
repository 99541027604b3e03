/*
 * Unpacks a zip archive held in memory by starting from its end. The end record gives the place of
 * the central directory, whose entries are walked in order, and each entry leads to a local header
 * and the member's bytes. A failed check on the way drops the members already read and gives an
 * empty map.
 */
#include "zipentries.h"

#include <zlib.h>

#include <cstdint>

namespace {

// Goes from the highest byte down, so bytes 34 12 (hex) give 0x1234. It checks no bounds: callers
// first make sure the field lies inside the archive.
std::uint32_t Little(const std::string& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

bool Inflate(const std::string& packed, std::size_t size, std::string& out)
{
    out.assign(size, '\0');
    z_stream stream{};
    // Negative window bits mean raw deflate data, as zip members carry no zlib header or checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(size);
    const int result = inflate(&stream, Z_FINISH);
    // Both tests are needed: the stream must reach its own end and fill exactly the size
    // announced.
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole;
}

} // namespace

std::map<std::string, std::string> ZipEntries(const std::string& archive)
{
    // The end record: the last "PK\5\6", with the central directory's size and place.
    const std::size_t end = archive.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos || end + 22 > archive.size())
        return {};
    const std::uint32_t count = Little(archive, end + 10, 2);
    std::size_t at = Little(archive, end + 16, 4);
    std::map<std::string, std::string> entries;
    for (std::uint32_t n = 0; n < count; ++n) {
        if (at + 46 > archive.size() || archive.compare(at, 4, "PK\x01\x02", 4) != 0)
            return {};
        const std::uint32_t method = Little(archive, at + 10, 2);
        const std::uint32_t packedSize = Little(archive, at + 20, 4);
        const std::uint32_t size = Little(archive, at + 24, 4);
        const std::uint32_t nameLength = Little(archive, at + 28, 2);
        const std::uint32_t extraLength = Little(archive, at + 30, 2);
        const std::uint32_t commentLength = Little(archive, at + 32, 2);
        const std::size_t local = Little(archive, at + 42, 4);
        if (at + 46 + nameLength > archive.size())
            return {};
        const std::string name = archive.substr(at + 46, nameLength);
        // Steps over the fixed 46 bytes and three variable fields; a 5-byte name alone moves it by
        // 51.
        at += 46 + nameLength + extraLength + commentLength;

        if (local + 30 > archive.size() || archive.compare(local, 4, "PK\x03\x04", 4) != 0)
            return {};
        // The local header has its own name and extra lengths, which may differ from the
        // directory's.
        const std::size_t data = local + 30 + Little(archive, local + 26, 2) + Little(archive, local + 28, 2);
        if (data + packedSize > archive.size())
            return {};
        const std::string packed = archive.substr(data, packedSize);
        std::string content;
        if (method == 0 && packedSize == size)
            content = packed;
        else if (method != 8 || !Inflate(packed, size, content))
            return {};
        entries[name] = content;
    }
    return entries;
}
