#include "platform/jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

const char* const TitlePicturePath = ":/assets/title.jpg";
const char* const IconPath = ":/assets/zorvel.png";

// What a header may ask for. The program's only picture is 270 x 220; these
// limits leave plenty of room and keep a hostile header from taking memory:
// each side at most 8192 points, and the decoded picture (4 bytes a point) at
// most 64 MiB, so at most 16777216 points. They are checked right after the
// header is read, before libjpeg or we allocate anything for the picture.
constexpr unsigned long long MaxSide = 8192;
constexpr unsigned long long MaxPictureBytes = 64ULL * 1024 * 1024;
// libjpeg's own working memory besides (it keeps every coefficient until the
// last scan is in, 2 bytes a sample): asking for more is an error, not a swap.
constexpr long MaxDecoderMemory = 128L * 1024 * 1024;

// libjpeg reports a fatal error by calling error_exit, which by default ends
// the process; ours jumps back to the decoder with the message kept.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool corrupt;
};

// An error that follows a warning (a cut header, say) is its consequence; the
// warning, the first thing that went wrong, is the message kept.
void ErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (!manager->corrupt)
        (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Trace messages are not printed. Every warning of libjpeg is about damaged
// data, which it papers over with grey: data that ends early (the memory
// source then inserts an end marker), an end marker met inside the picture
// data (a cut file with an end marker appended), bad codes, stray bytes. A
// half picture is no use to us, so the first warning is kept and the decode
// fails.
void EmitMessage(j_common_ptr info, int level)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0) {
        if (!manager->corrupt) {
            manager->corrupt = true;
            (*info->err->format_message)(info, manager->message);
        }
        info->err->num_warnings++;
    }
}

void OutputMessage(j_common_ptr) {}

void SetMessage(ErrorManager* manager, const char* text)
{
    std::snprintf(manager->message, sizeof manager->message, "%s", text);
}

// Notes the components of the scan just begun. In a sequential file each
// component has exactly one scan; a second one would let a file cut before it
// pass as whole, so it makes the file corrupt.
bool MarkScanComponents(const jpeg_decompress_struct* cinfo, bool* scanned)
{
    for (int i = 0; i < cinfo->comps_in_scan; ++i) {
        bool& seen = scanned[cinfo->cur_comp_info[i]->component_index];
        if (seen && !cinfo->progressive_mode)
            return false;
        seen = true;
    }
    return true;
}

// After the end marker: a sequential file has had a scan for every component;
// a progressive one has every coefficient of every component down to its last
// bit (coef_bits 0; -1 means never sent, above 0 a refinement still due).
bool AllDataArrived(const jpeg_decompress_struct* cinfo, const bool* scanned)
{
    for (int c = 0; c < cinfo->num_components; ++c) {
        if (!scanned[c])
            return false;
        if (cinfo->progressive_mode) {
            for (int k = 0; k < DCTSIZE2; ++k)
                if (cinfo->coef_bits[c][k] != 0)
                    return false;
        }
    }
    return true;
}

// Everything between setjmp and a possible longjmp lives in this function with
// trivial locals only, so the jump skips no destructor; the image is written
// through the pointer the caller owns.
bool DecodeInto(jpeg_decompress_struct* cinfo, ErrorManager* manager, const QByteArray& data, QImage* image)
{
    if (setjmp(manager->jump))
        return false;

    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(cinfo, TRUE);
    if (manager->corrupt)
        return false;

    // Arithmetic coding may legally stop before the picture does (the decoder
    // pads with zeros without a word), so a cut file would pass as whole.
    if (cinfo->arith_code) {
        SetMessage(manager, "Billedet er aritmetisk kodet; det læses ikke.");
        return false;
    }

    const unsigned long long headerWidth = cinfo->image_width;
    const unsigned long long headerHeight = cinfo->image_height;
    if (headerWidth > MaxSide || headerHeight > MaxSide || headerWidth * headerHeight * 4 > MaxPictureBytes) {
        std::snprintf(manager->message, sizeof manager->message,
                      "Billedet er for stort (%llu x %llu punkter; højst %llu x %llu og %llu punkter i alt).",
                      headerWidth, headerHeight, MaxSide, MaxSide, MaxPictureBytes / 4);
        return false;
    }

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // All the data is read before any of the picture is made, so that a file
    // cut exactly between two scans (which libjpeg takes as a file with fewer
    // scans, without a warning) is noticed: every component must have had its
    // scan, and in a progressive file every coefficient its last refinement.
    cinfo->buffered_image = TRUE;
    jpeg_start_decompress(cinfo);
    bool scanned[MAX_COMPONENTS] = {};
    // The first scan's header was read with the file's header.
    bool scansInOrder = MarkScanComponents(cinfo, scanned);
    for (;;) {
        const int status = jpeg_consume_input(cinfo);
        if (manager->corrupt)
            return false;
        if (status == JPEG_REACHED_EOI)
            break;
        if (status == JPEG_REACHED_SOS) {
            scansInOrder = scansInOrder && MarkScanComponents(cinfo, scanned);
        } else if (status == JPEG_SUSPENDED) {
            // The memory source never waits for more data; this is only a guard.
            SetMessage(manager, "JPEG-data mangler.");
            return false;
        }
    }
    if (!scansInOrder) {
        SetMessage(manager, "Billedet er beskadiget: en farve har mere end én scanning.");
        return false;
    }
    if (!AllDataArrived(cinfo, scanned)) {
        SetMessage(manager, "Billedet er ufuldstændigt: der mangler en del af billeddata.");
        return false;
    }
    jpeg_start_output(cinfo, cinfo->input_scan_number);

    const int width = static_cast<int>(cinfo->output_width);
    const int height = static_cast<int>(cinfo->output_height);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull()) {
        std::snprintf(manager->message, sizeof manager->message,
                      "Der er ikke hukommelse nok til billedet (%d x %d punkter).", width, height);
        return false;
    }

    const int components = cinfo->output_components;
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * components, 1);
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = static_cast<int>(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, row, 1);
        if (manager->corrupt)
            return false;
        auto* out = reinterpret_cast<QRgb*>(image->scanLine(y));
        const JSAMPLE* in = row[0];
        for (int x = 0; x < width; ++x, in += components) {
            if (cmyk) {
                // Adobe writes CMYK inverted: 255 means no ink.
                const int k = in[3];
                out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
            } else {
                out[x] = qRgb(in[0], in[1], in[2]);
            }
        }
    }
    jpeg_finish_output(cinfo);
    jpeg_finish_decompress(cinfo);
    return !manager->corrupt;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error)
{
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("Billedet er tomt: der er ingen JPEG-data.");
        return QImage();
    }

    jpeg_decompress_struct cinfo;
    ErrorManager manager;
    cinfo.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ErrorExit;
    manager.pub.emit_message = EmitMessage;
    manager.pub.output_message = OutputMessage;
    manager.message[0] = '\0';
    manager.corrupt = false;

    QImage image;
    const bool ok = DecodeInto(&cinfo, &manager, data, &image);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        if (error)
            *error = QStringLiteral("JPEG-billedet kan ikke læses: ") + QString::fromUtf8(manager.message);
        return QImage();
    }
    if (error)
        error->clear();
    return image;
}

QImage LoadTitlePicture()
{
    QFile file(QString::fromLatin1(TitlePicturePath));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeJpeg(file.readAll());
}

QIcon ProgramIcon()
{
    return QIcon(QString::fromLatin1(IconPath));
}
